// The multi-function button's General page in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll": what it opens with and what OK writes, the action list's operations with the
// actions' dialogs answered by a recording loader, the naming of new actions from the active
// screen, the views and their reset, and a project that names addresses by tag.
#include "ActionListPageFixture.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"

namespace MultiFunctionButtonPageTests
{
class MultiFunctionButtonPageTest : public ActionListPageFixture
{
protected:
    MultiFunctionButtonPageTest() : ActionListPageFixture(IDC_MBTN_ACTIONS, IDC_MBTN_ADD_KIND) {}
};

// A record in the simple view: four pages; the list shows kind, name and address, the first action
// named as the part; an operation outside 2 and 3 is kept as 2 and lamp mode 1 clears the lamp
// address; OK writes the name, the first action's too, and gives every action the trigger kind 64 and
// the button's rectangle.
TEST_F(MultiFunctionButtonPageTest, OpensWithTheListAndOkWritesButtonAndActions)
{
    MultiButtonRecord button;
    button.m_OperationKind = 5;
    button.m_CommonAddressMode = 1;
    button.m_ReferenceHandle = kBitHandle;
    button.m_StartPoint = CPoint(10, 20);
    button.m_EndPoint = CPoint(90, 60);
    button.m_SubOperations.Add(NewBitAction("Bit1", kBitHandle));
    auto* screen = new ScreenCommandRecord;
    screen->m_KindName = "Go";
    screen->m_ScreenAction = 2;
    screen->m_ScreenNumber = 12;
    button.m_SubOperations.Add(screen);
    int pages = 0;
    std::vector<std::string> cells;
    std::string operation;
    EXPECT_EQ(RunOnFirstPage(button,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = sheet.GetPageCount();
                                 for (int row = 0; row < 2; ++row)
                                     for (int column = 0; column < 3; ++column)
                                         cells.push_back(ListCellText(page, IDC_MBTN_ACTIONS, row, column));
                                 operation = SelectedText(page, IDC_MBTN_OPERATION);
                                 DialogDriver::SetControlText(page, IDC_MBTN_NAME, "Start");
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(pages, 4) << "General, View, Registered text, Comment";
    EXPECT_EQ(cells, (std::vector<std::string>{UiTextOf(TXT_UI_MBTN_KIND_BIT), "MultiButton", "M10",
                                               UiTextOf(TXT_UI_MBTN_KIND_SCREEN), "Go", "12"}));
    EXPECT_EQ(operation, "<none>");
    EXPECT_EQ(button.m_OperationKind, 2);
    EXPECT_EQ(button.m_ReferenceHandle, 0u);
    EXPECT_EQ(button.m_CommonAddressMode, 1);
    EXPECT_EQ(std::string(button.m_KindName), "Start");
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(0)->m_KindName), "Start");
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(1)->m_KindName), "Go");
    for (int i = 0; i < 2; ++i)
    {
        PartsRecord* action = button.m_SubOperations.GetAt(i);
        EXPECT_EQ(action->m_Trigger.m_ConditionKind, 64u);
        EXPECT_EQ(action->m_StartPoint, CPoint(10, 20));
        EXPECT_EQ(action->m_EndPoint, CPoint(90, 60));
    }
}

// The kind for a new action is a choice of the page's visit, in the Seva and an older build: the page
// shows its first kind whatever the record holds, and again when it is shown after another page; a
// choice is what Add makes next.
TEST_F(MultiFunctionButtonPageTest, TheAddKindStartsFromTheFirstKindOnEveryVisit)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        MultiButtonRecord button;
        button.m_DefaultSubKind = TYPE_PRINT_COMMAND;
        button.m_SubOperations.Add(NewBitAction("Bit1"));
        m_codes.clear();
        m_answer = IDCANCEL;
        std::string opened, chosen, revisited;
        EXPECT_EQ(RunOnFirstPage(button,
                                 [&](CPropertySheet& sheet, HWND page) {
                                     opened = SelectedText(page, IDC_MBTN_ADD_KIND);
                                     ChooseKind(page, 2);
                                     ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MBTN_ADD_KIND, CBN_SELCHANGE),
                                                    reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_MBTN_ADD_KIND)));
                                     chosen = SelectedText(page, IDC_MBTN_ADD_KIND);
                                     Press(page, IDC_MBTN_ADD);
                                     ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
                                     ASSERT_TRUE(ShowPageOfClass(sheet, "CMultiFunctionButtonGeneralPPage"));
                                     revisited = SelectedText(page, IDC_MBTN_ADD_KIND);
                                 },
                                 IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(opened, UiTextOf(TXT_UI_MBTN_KIND_BIT)) << library;
        EXPECT_EQ(chosen, UiTextOf(TXT_UI_MBTN_KIND_SCREEN)) << library;
        EXPECT_EQ(m_codes, std::vector<int>{124}) << library << ": Add makes the kind chosen";
        EXPECT_EQ(revisited, UiTextOf(TXT_UI_MBTN_KIND_BIT)) << library;
    }
}

// The kinds the list offers for a new action, by series: the print action only where the series prints
// (not in Rask, whose tool box has no print button or print command).
TEST_F(MultiFunctionButtonPageTest, TheKindListOffersThePrintActionOnlyWhereTheSeriesPrints)
{
    const std::vector<std::string> withoutPrint = {
        UiTextOf(TXT_UI_MBTN_KIND_BIT), UiTextOf(TXT_UI_MBTN_KIND_WORD), UiTextOf(TXT_UI_MBTN_KIND_SCREEN),
        UiTextOf(TXT_UI_MBTN_KIND_KEY), UiTextOf(TXT_UI_MBTN_KIND_SCRIPT)};
    std::vector<std::string> every = withoutPrint;
    every.insert(every.begin() + 3, UiTextOf(TXT_UI_MBTN_KIND_PRINT));
    struct Case
    {
        const char* library;
        std::vector<std::string> kinds;
    };
    for (const Case& c : {Case{"Seva\\SevaDlg.dll", every}, Case{"Lobi\\LobiDlg.dll", every},
                          Case{"Rask\\RaskDlg.dll", withoutPrint}})
    {
        UseSeriesLibrary(c.library);
        MultiButtonRecord button;
        button.m_DefaultSubKind = TYPE_PRINT_COMMAND;
        button.m_SubOperations.Add(NewBitAction("Bit1"));
        m_codes.clear();
        m_answer = IDCANCEL;
        std::vector<std::string> kinds;
        RunOnFirstPage(button,
                       [&](CPropertySheet&, HWND page) {
                           kinds = ItemTexts(page, IDC_MBTN_ADD_KIND);
                           ChooseKind(page, 3);
                           Press(page, IDC_MBTN_ADD);
                       },
                       IDCANCEL);
        EXPECT_EQ(kinds, c.kinds) << c.library;
        EXPECT_EQ(m_codes, std::vector<int>{c.kinds.size() == 6 ? 125 : 126})
            << c.library << ": the fourth kind's dialog";
    }
}

// Add names the action from the active screen's key, runs its dialog on a copy and keeps it only on
// IDOK; a cancelled add keeps the number reserved. A key action takes the kind text of 537 and the
// key-code set of the language kind.
TEST_F(MultiFunctionButtonPageTest, AddNamesTheActionAndKeepsItOnlyWhenItsDialogAccepts)
{
    struct Case
    {
        int kindItem;
        LRESULT answer;
        int code;
        int kindText;
        int rows;
    };
    for (const Case& c : {Case{0, IDOK, 122, TYPE_BIT_COMMAND, 2}, Case{4, IDCANCEL, 126, 537, 1}})
    {
        MultiButtonRecord button;
        button.m_SubOperations.Add(NewBitAction("First"));
        m_codes.clear();
        m_seen.clear();
        m_taken.clear();
        m_kindTexts.clear();
        m_answer = c.answer;
        std::string named;
        uint8_t keySet = 0;
        m_edit = [&](PartsRecord& copy) {
            named = copy.m_KindName;
            if (copy.m_TypeCode == TYPE_KEY_BUTTON)
                keySet = static_cast<KeyButtonRecord&>(copy).m_TextKind;
            copy.m_KindName = "Edited";
        };
        int rows = 0;
        bool editEnabled = false;
        RunOnFirstPage(button,
                       [&](CPropertySheet&, HWND page) {
                           ChooseKind(page, c.kindItem);
                           Press(page, IDC_MBTN_ADD);
                           rows = Rows(page);
                           editEnabled = Enabled(page, IDC_MBTN_EDIT);
                       },
                       IDOK);
        EXPECT_EQ(m_codes, std::vector<int>{c.code}) << c.code;
        EXPECT_EQ(m_taken, std::vector<uint32_t>{kScreenKey}) << c.code;
        EXPECT_EQ(m_kindTexts, std::vector<int>{c.kindText}) << c.code;
        EXPECT_EQ(named, c.kindText == 537 ? "Key7" : "Bit7") << c.code;
        EXPECT_EQ(rows, c.rows) << c.code;
        EXPECT_EQ(editEnabled, c.answer == IDOK) << c.code << ": Edit only for the selected new row";
        ASSERT_EQ(button.m_SubOperations.GetSize(), c.rows) << c.code;
        if (c.answer == IDOK)
        {
            EXPECT_EQ(std::string(button.m_SubOperations.GetAt(1)->m_KindName), "Edited");
            EXPECT_NE(button.m_SubOperations.GetAt(1), m_seen.front()) << "the list keeps its own record";
        }
        else
            EXPECT_EQ(keySet, 2) << "language kind 0 gives key-code set 2";
    }
}

// The button's file keeps one name for the part and its first action, so the page offers none apart:
// the first action added to an empty list comes to its dialog with the part's name, and the name its
// dialog leaves is the part's; a later action keeps its own. A name typed for the part is the first
// action's, in the list and at OK; so is a name left by the first action's Edit.
TEST_F(MultiFunctionButtonPageTest, TheFirstActionIsNamedAsThePartAndItsDialogRenamesThePart)
{
    MultiButtonRecord button;
    button.m_KindName = "Fill";
    std::vector<std::string> named;
    const std::vector<std::string> given = {"Drain", "Second", "Flush"};
    m_edit = [&](PartsRecord& copy)
    {
        named.push_back(std::string(copy.m_KindName));
        copy.m_KindName = given[named.size() - 1].c_str();
    };
    std::vector<std::string> steps;
    auto shown = [&](HWND page)
    {
        return ControlText(page, IDC_MBTN_NAME) + " / " + ListCellText(page, IDC_MBTN_ACTIONS, 0, 1) + " / " +
               ListCellText(page, IDC_MBTN_ACTIONS, 1, 1);
    };
    EXPECT_EQ(RunOnFirstPage(button,
                             [&](CPropertySheet&, HWND page) {
                                 SelectRow(page, 0);
                                 Press(page, IDC_MBTN_DELETE); // the action the fixture gives an empty list
                                 Press(page, IDC_MBTN_ADD);
                                 Press(page, IDC_MBTN_ADD);
                                 steps.push_back(shown(page));
                                 DialogDriver::SetControlText(page, IDC_MBTN_NAME, "Pump");
                                 steps.push_back(shown(page));
                                 SelectRow(page, 0);
                                 Press(page, IDC_MBTN_EDIT);
                                 steps.push_back(shown(page));
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(named, (std::vector<std::string>{"Fill", "Bit7", "Pump"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"Drain / Drain / Second", "Pump / Pump / Second",
                                               "Flush / Flush / Second"}));
    ASSERT_EQ(button.m_SubOperations.GetSize(), 2);
    EXPECT_EQ(std::string(button.m_KindName), "Flush");
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(0)->m_KindName), "Flush");
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(1)->m_KindName), "Second");
}

// Without an active screen window the add is refused: no number is reserved and no dialog runs.
TEST_F(MultiFunctionButtonPageTest, AddWithoutAnActiveScreenIsRefusedAndReservesNothing)
{
    m_activeFrame = nullptr;
    MultiButtonRecord button;
    button.m_SubOperations.Add(NewBitAction("First"));
    int rows = 0;
    RunOnFirstPage(button,
                   [&](CPropertySheet&, HWND page) {
                       Press(page, IDC_MBTN_ADD);
                       rows = Rows(page);
                   },
                   IDOK);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(m_taken.empty());
    EXPECT_TRUE(m_codes.empty());
    EXPECT_EQ(button.m_SubOperations.GetSize(), 1);
}

// The list buttons by count and selection: 32 actions allow no add or duplicate, 31 do; up and down
// only where the selected row can move.
TEST_F(MultiFunctionButtonPageTest, ListButtonsFollowTheCountAndTheSelection)
{
    struct Case
    {
        int count;
        int selected;
        bool add, duplicate, up, down;
    };
    for (const Case& c : {Case{32, 31, false, false, true, false}, Case{31, 0, true, true, false, true},
                          Case{40, 5, false, false, true, true}})
    {
        MultiButtonRecord button;
        for (int i = 0; i < c.count; ++i)
            button.m_SubOperations.Add(NewBitAction("A"));
        bool add = false, duplicate = false, up = false, down = false;
        RunOnFirstPage(button,
                       [&](CPropertySheet&, HWND page) {
                           SelectRow(page, c.selected);
                           add = Enabled(page, IDC_MBTN_ADD);
                           duplicate = Enabled(page, IDC_MBTN_DUPLICATE);
                           up = Enabled(page, IDC_MBTN_UP);
                           down = Enabled(page, IDC_MBTN_DOWN);
                       },
                       IDCANCEL);
        EXPECT_EQ(add, c.add) << c.count;
        EXPECT_EQ(duplicate, c.duplicate) << c.count;
        EXPECT_EQ(up, c.up) << c.count;
        EXPECT_EQ(down, c.down) << c.count;
    }
}

// Duplicate appends a copy with the same name; up, down and delete move and remove the actions
// themselves, not only their rows; whichever action is first is named as the part.
TEST_F(MultiFunctionButtonPageTest, DuplicateMoveAndDeleteChangeTheActionList)
{
    MultiButtonRecord button;
    button.m_KindName = "Pump";
    button.m_SubOperations.Add(NewBitAction("A", kBitHandle));
    button.m_SubOperations.Add(NewBitAction("B"));
    std::vector<std::string> names;
    RunOnFirstPage(button,
                   [&](CPropertySheet&, HWND page) {
                       SelectRow(page, 0);
                       Press(page, IDC_MBTN_DUPLICATE); // Pump B Pump
                       SelectRow(page, 2);
                       Press(page, IDC_MBTN_UP); // Pump Pump B
                       SelectRow(page, 0);
                       Press(page, IDC_MBTN_DOWN); // Pump Pump B, the first two exchanged
                       SelectRow(page, 1);
                       Press(page, IDC_MBTN_DELETE); // Pump B
                       for (int row = 0; row < Rows(page); ++row)
                           names.push_back(ListCellText(page, IDC_MBTN_ACTIONS, row, 1));
                   },
                   IDOK);
    EXPECT_EQ(names, (std::vector<std::string>{"Pump", "B"}));
    ASSERT_EQ(button.m_SubOperations.GetSize(), 2);
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(0)->m_KindName), "Pump");
    EXPECT_EQ(static_cast<BitCommandRecord*>(button.m_SubOperations.GetAt(0))->m_TargetAddress, kBitHandle);
    EXPECT_EQ(std::string(button.m_SubOperations.GetAt(1)->m_KindName), "B");
}

// The action's dialog works on a copy holding every field and text; Cancel leaves the action as it
// was although the dialog changed the copy, IDOK takes every field and text back.
TEST_F(MultiFunctionButtonPageTest, EditRunsTheDialogOnAFullCopyTakenBackOnlyOnOk)
{
    for (LRESULT answer : {IDCANCEL, IDOK})
    {
        MultiButtonRecord button;
        auto* word = new WordCommandRecord;
        word->m_KindName = "W";
        word->m_Texts[4] = "Tag4";
        word->m_SecondExtraAddress = 9;
        button.m_SubOperations.Add(word);
        m_answer = answer;
        m_seen.clear();
        std::string seenText;
        uint32_t seenAddress = 0;
        m_edit = [&](PartsRecord& copy) {
            auto& edited = static_cast<WordCommandRecord&>(copy);
            seenText = edited.m_Texts[4];
            seenAddress = edited.m_SecondExtraAddress;
            edited.m_Texts[4] = "Changed";
            edited.m_SecondExtraAddress = 11;
        };
        RunOnFirstPage(button,
                       [&](CPropertySheet&, HWND page) {
                           SelectRow(page, 0);
                           Press(page, IDC_MBTN_EDIT);
                       },
                       IDOK);
        ASSERT_EQ(m_seen.size(), 1u);
        EXPECT_NE(m_seen.front(), word);
        EXPECT_EQ(seenText, "Tag4");
        EXPECT_EQ(seenAddress, 9u);
        EXPECT_EQ(std::string(word->m_Texts[4]), answer == IDOK ? "Changed" : "Tag4");
        EXPECT_EQ(word->m_SecondExtraAddress, answer == IDOK ? 11u : 9u);
    }
}

// An accepted dialog that leaves the action in the detail view switches the page to it.
TEST_F(MultiFunctionButtonPageTest, AnAcceptedActionInTheDetailViewSwitchesTheSheet)
{
    MultiButtonRecord button;
    button.m_SubOperations.Add(NewBitAction("A"));
    m_edit = [](PartsRecord& copy) { copy.m_CommentFlag = 1; };
    int pages = 0;
    bool lampShown = true;
    RunOnFirstPage(button,
                   [&](CPropertySheet& sheet, HWND page) {
                       lampShown = Shown(page, IDC_MBTN_LAMP_OWN);
                       SelectRow(page, 0);
                       Press(page, IDC_MBTN_EDIT);
                       pages = sheet.GetPageCount();
                   },
                   IDOK);
    EXPECT_FALSE(lampShown);
    EXPECT_EQ(pages, 6) << "the detail view adds the trigger-condition and option pages";
    EXPECT_EQ(button.m_CommentFlag, 1u);
}

// Back in the simple view after a switch, OK asks first: Cancel keeps the sheet open and the record;
// OK resets the button's detail settings and every action's.
TEST_F(MultiFunctionButtonPageTest, ReturningToTheSimpleViewAsksAndResetsButtonAndActions)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        MultiButtonRecord button;
        button.m_Trigger.m_SecondConditionKind = 3;
        button.m_CheckOption = 1;
        button.m_CommonAddressMode = 2;
        auto* word = new WordCommandRecord;
        word->m_FirstExtraAddress = 5;
        word->m_Texts[3] = "T";
        word->m_Kind0RepeatCount = 4;
        button.m_SubOperations.Add(word);
        auto* bit = NewBitAction("B");
        bit->m_SecondCount = 9;
        button.m_SubOperations.Add(bit);
        m_boxes.Queue(answer);
        const int result = RunOnFirstPage(button,
                                          [&](CPropertySheet& sheet, HWND) {
                                              PressExtra(sheet);
                                              PressExtra(sheet);
                                          },
                                          IDOK);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        EXPECT_EQ(result, answer) << answer;
        const bool reset = answer == IDOK;
        EXPECT_EQ(button.m_Trigger.m_SecondConditionKind, reset ? 65u : 3u);
        EXPECT_EQ(button.m_CheckOption, reset ? 0u : 1u);
        EXPECT_EQ(button.m_CommonAddressMode, reset ? 0 : 2);
        EXPECT_EQ(word->m_FirstExtraAddress, reset ? 0u : 5u);
        EXPECT_EQ(std::string(word->m_Texts[3]), reset ? "" : "T");
        EXPECT_EQ(word->m_Kind0RepeatCount, reset ? 1u : 4u);
        EXPECT_EQ(bit->m_SecondCount, reset ? 1 : 9);
    }
}

// A record in the detail view opens with the option page before the Comment page and is never asked
// about the reset; one without actions is refused.
TEST_F(MultiFunctionButtonPageTest, ADetailRecordOpensWithItsPagesInOrderAndNeedsAnAction)
{
    MultiButtonRecord button;
    button.m_CommentFlag = 1;
    button.m_EndPoint = CPoint(49, 29);
    std::vector<std::string> order;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            order.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        DialogDriver::PressSheetButton(sheet, IDOK);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(m_createDialog(m_sheetCode, &button), IDCANCEL) << "the fixture's Run would give it an action";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MBTN_NO_ACTION));
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), "CCommonCommentPPage");
    EXPECT_EQ(order[order.size() - 2], "CCommonOptionsPPage");
    for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
        EXPECT_NE(box.text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
}

// In a tag-name project the list shows the tags and the actions' dialogs run in the tag-name address
// mode; OK turns the tags into handles (0 for a name that is no tag) and empties the texts.
TEST_F(MultiFunctionButtonPageTest, ATagNameProjectShowsTagsAndStoresTheirHandles)
{
    m_tagKind = 2;
    MultiButtonRecord button;
    auto* known = NewBitAction("A", kTagHandle);
    auto* unknown = NewBitAction("B");
    unknown->m_Texts[0] = "Unknown";
    button.m_SubOperations.Add(known);
    button.m_SubOperations.Add(unknown);
    std::vector<std::string> shown;
    bool modeInDialog = false;
    std::string tagInDialog;
    m_answer = IDCANCEL;
    m_edit = [&](PartsRecord& copy) {
        modeInDialog = m_tagModeOn;
        tagInDialog = static_cast<BitCommandRecord&>(copy).m_Texts[0];
    };
    EXPECT_EQ(RunOnFirstPage(button,
                             [&](CPropertySheet&, HWND page) {
                                 shown.push_back(ListCellText(page, IDC_MBTN_ACTIONS, 0, 2));
                                 shown.push_back(ListCellText(page, IDC_MBTN_ACTIONS, 1, 2));
                                 SelectRow(page, 0);
                                 Press(page, IDC_MBTN_EDIT);
                             },
                             IDOK),
              IDOK);
    EXPECT_TRUE(modeInDialog) << "the action's dialog runs in the tag-name address mode";
    EXPECT_EQ(tagInDialog, "Tank.Level");
    EXPECT_FALSE(m_tagModeOn);
    EXPECT_EQ(shown, (std::vector<std::string>{"Tank.Level", "Unknown"}));
    EXPECT_EQ(m_found, (std::vector<std::string>{"4:Tank.Level", "4:Unknown"}));
    EXPECT_EQ(known->m_TargetAddress, kTagHandle);
    EXPECT_EQ(unknown->m_TargetAddress, 0u);
    EXPECT_TRUE(known->m_Texts[0].IsEmpty());
    EXPECT_TRUE(unknown->m_Texts[0].IsEmpty());
}

// The Rask and the older builds keep no tag names, also in a project of tag protocol kind 2 (the older
// build has no protocol step): the list shows the registered addresses, an action's dialog runs without
// the tag-name mode, a browse stores the handle only, and the actions' tag texts stay as they were.
TEST_F(MultiFunctionButtonPageTest, TheRaskAndOlderBuildsEditActionsWithoutTagNames)
{
    for (const char* library : {"Rask\\RaskDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_tagKind = 2;
        m_codes.clear();
        m_browsed.clear();
        m_devices.Clear();
        MultiButtonRecord button;
        auto* known = NewBitAction("A", kBitHandle);
        known->m_Texts[0] = "Kept";
        button.m_SubOperations.Add(known);
        std::vector<std::string> shown;
        bool modeInDialog = true;
        m_answer = IDCANCEL;
        m_edit = [&](PartsRecord&) { modeInDialog = m_tagModeOn; };
        EXPECT_EQ(RunOnFirstPage(button,
                                 [&](CPropertySheet&, HWND page) {
                                     shown.push_back(ListCellText(page, IDC_MBTN_ACTIONS, 0, 2));
                                     SelectRow(page, 0);
                                     Press(page, IDC_MBTN_EDIT);
                                     DoubleClickCell(page, 0, 2);
                                 },
                                 IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(m_codes, std::vector<int>{122}) << library;
        EXPECT_FALSE(modeInDialog) << library;
        EXPECT_EQ(shown, std::vector<std::string>{"M10"}) << library;
        EXPECT_EQ(m_browsed, std::vector<std::string>{"4:M10"}) << library;
        EXPECT_EQ(known->m_TargetAddress, kTagHandle) << library << ": the browsed address's handle";
        EXPECT_EQ(std::string(known->m_Texts[0]), "Kept") << library;
        EXPECT_EQ(m_devices.Count(WM_DM_TAG_ADDRESS_MODE), 0) << library;
    }
}

// A double click in the address column edits, browses or empties the cell by the action's kind; a
// browse stores the chosen address's handle and text in the action.
TEST_F(MultiFunctionButtonPageTest, ADoubleClickInTheAddressColumnFollowsTheActionsKind)
{
    struct Case
    {
        uint32_t screenAction;
        uint32_t fromAddress;
        std::vector<int> codes;
        std::string browsed;
        std::string cell;
    };
    for (const Case& c : {Case{1, 0, {124}, "", "1"}, Case{2, 1, {}, "6:", "D5"}, Case{3, 0, {124}, "", "1"},
                          Case{4, 0, {}, "", ""}})
    {
        MultiButtonRecord button;
        auto* screen = new ScreenCommandRecord;
        screen->m_ScreenAction = c.screenAction;
        screen->m_UseAddressA = c.fromAddress;
        button.m_SubOperations.Add(screen);
        m_codes.clear();
        m_browsed.clear();
        m_answer = IDCANCEL;
        std::string cell;
        RunOnFirstPage(button,
                       [&](CPropertySheet&, HWND page) {
                           DoubleClickCell(page, 0, 2);
                           cell = ListCellText(page, IDC_MBTN_ACTIONS, 0, 2);
                       },
                       IDCANCEL);
        EXPECT_EQ(m_codes, c.codes) << c.screenAction;
        EXPECT_EQ(m_browsed, c.browsed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.browsed})
            << c.screenAction;
        EXPECT_EQ(cell, c.cell) << c.screenAction;
        if (!c.browsed.empty())
        {
            EXPECT_EQ(screen->m_AddressA, kTagHandle);
            EXPECT_EQ(std::string(screen->m_Texts[0]), "D5");
        }
    }
    // a bit action browses its bit address with request kind 4
    MultiButtonRecord button;
    button.m_SubOperations.Add(NewBitAction("A", kBitHandle));
    m_browsed.clear();
    RunOnFirstPage(button, [&](CPropertySheet&, HWND page) { DoubleClickCell(page, 0, 2); }, IDCANCEL);
    EXPECT_EQ(m_browsed, std::vector<std::string>{"4:M10"});
    EXPECT_EQ(static_cast<BitCommandRecord*>(button.m_SubOperations.GetAt(0))->m_TargetAddress, kTagHandle);
}

// The column widths come from the core (a width below 50 and a missing one become 60) and OK stores
// the widths shown; a damaged record (an action of a kind outside the table) opens with an empty
// kind cell and an edit that runs no dialog.
TEST_F(MultiFunctionButtonPageTest, ColumnWidthsAndAnActionOfAnUnknownKind)
{
    RecordingWindow core([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_CORE_LOAD_COLUMN_WIDTHS)
        {
            auto* widths = reinterpret_cast<DWordListRecord*>(lParam);
            widths->m_Values.Add(30);
            widths->m_Values.Add(80);
        }
        return 1;
    });
    RegisterSlot(SLOT_CORE, core.Handle());
    MultiButtonRecord button;
    auto* stray = new PartsRecord;
    stray->m_TypeCode = 510;
    stray->m_KindName = "Stray";
    button.m_SubOperations.Add(stray);
    std::vector<int> widths;
    std::vector<std::string> cells;
    EXPECT_EQ(RunOnFirstPage(button,
                             [&](CPropertySheet&, HWND page) {
                                 for (int column = 0; column < 3; ++column)
                                 {
                                     widths.push_back(static_cast<int>(
                                         ::SendDlgItemMessageA(page, IDC_MBTN_ACTIONS, LVM_GETCOLUMNWIDTH, column, 0)));
                                     cells.push_back(ListCellText(page, IDC_MBTN_ACTIONS, 0, column));
                                 }
                                 SelectRow(page, 0);
                                 Press(page, IDC_MBTN_EDIT);
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(widths, (std::vector<int>{60, 80, 60}));
    EXPECT_EQ(cells, (std::vector<std::string>{"", "MultiButton", ""})) << "the first action is named as the part";
    EXPECT_TRUE(m_codes.empty());
    ASSERT_EQ(core.Count(WM_CORE_SAVE_COLUMN_WIDTHS), 1);
}

// Switching to the detail view while the Comment page is active keeps it active, with the option page
// put back before it.
TEST_F(MultiFunctionButtonPageTest, TheDetailSwitchOnTheCommentPageKeepsItActive)
{
    MultiButtonRecord button;
    button.m_SubOperations.Add(NewBitAction("A"));
    std::string active;
    std::vector<std::string> order;
    RunOnPage(button, "CCommonCommentPPage",
              [&](CPropertySheet& sheet, HWND) {
                  PressExtra(sheet);
                  active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                  for (int i = 0; i < sheet.GetPageCount(); ++i)
                      order.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
              },
              IDOK);
    EXPECT_EQ(active, "CCommonCommentPPage");
    EXPECT_EQ(order, (std::vector<std::string>{"CMultiFunctionButtonGeneralPPage", "CCommonViewPPage",
                                               "CCommonRegTextPPage", "CTriggerConditionPPage", "CCommonOptionsPPage",
                                               "CCommonCommentPPage"}));
    EXPECT_EQ(button.m_CommentFlag, 1u);
}
} // namespace MultiFunctionButtonPageTests
