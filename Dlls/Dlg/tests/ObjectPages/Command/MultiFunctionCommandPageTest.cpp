// The multi-function command's General page in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll": what it opens with and what OK writes, the list's buttons, Add, Copy and Delete
// with the command page's selection rules, the extended settings of the operations and their reset, a
// tag-name project, and an operation edited in the library's own print operation dialog.
#include "ActionListPageFixture.h"

#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace
{
class MultiFunctionCommandPageTest : public ActionListPageFixture
{
protected:
    MultiFunctionCommandPageTest() : ActionListPageFixture(IDC_MCMD_ACTIONS, IDC_MCMD_KIND) {}

    int SelectedRow(HWND page) const
    {
        return static_cast<int>(
            ::SendDlgItemMessageA(page, m_listId, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    static std::string ExtraCaption(CPropertySheet& sheet)
    {
        char text[64] = {};
        ::GetDlgItemTextA(sheet.GetSafeHwnd(), kExtraButton, text, sizeof text);
        return text;
    }
};

// The buttons by the number of operations and the selected row, in the Seva and an older build: Edit
// only with a row selected, as Delete.
TEST_F(MultiFunctionCommandPageTest, TheListButtonsFollowTheCountAndTheSelection)
{
    const struct
    {
        int count;
        int selected; // -1 none
        bool add, edit, remove, copy, up, down;
    } cases[] = {
        {1, -1, true, false, false, false, false, false}, {2, 0, true, true, true, true, false, true},
        {2, 1, true, true, true, true, true, false},      {32, 5, false, true, true, false, true, true},
        {31, 30, true, true, true, true, true, false},    {32, 31, false, true, true, false, true, false},
        {32, -1, false, false, false, false, false, false},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            MultiFunctionCommandRecord command;
            for (int i = 0; i < c.count; ++i)
                command.m_SubOperations.Add(NewBitAction("B"));
            bool states[6] = {};
            int edited = -1;
            m_codes.clear();
            RunOnFirstPage(
                command,
                [&](CPropertySheet&, HWND page)
                {
                    if (c.selected >= 0)
                        SelectRow(page, c.selected);
                    const int buttons[6] = {IDC_MCMD_ADD,       IDC_MCMD_EDIT, IDC_MCMD_DELETE,
                                            IDC_MCMD_DUPLICATE, IDC_MCMD_UP,   IDC_MCMD_DOWN};
                    for (int i = 0; i < 6; ++i)
                        states[i] = Enabled(page, buttons[i]);
                    Press(page, IDC_MCMD_EDIT);
                    edited = static_cast<int>(m_codes.size());
                },
                IDCANCEL);
            const std::string at = std::string(library) + ", " + std::to_string(c.count) + " operations, row " +
                                   std::to_string(c.selected);
            EXPECT_EQ(states[0], c.add) << at;
            EXPECT_EQ(states[1], c.edit) << at;
            EXPECT_EQ(states[2], c.remove) << at;
            EXPECT_EQ(states[3], c.copy) << at;
            EXPECT_EQ(states[4], c.up) << at;
            EXPECT_EQ(states[5], c.down) << at;
            EXPECT_EQ(edited, c.edit ? 1 : 0) << at << ": Edit opens a dialog only for a selected row";
        }
    }
}

// A damaged record, in the Seva and an older build: 40 actions, one of a kind outside the table. The
// page shows every row, offers no Add, opens no dialog for the stray action, and OK keeps every action
// in its place.
TEST_F(MultiFunctionCommandPageTest, ADamagedListKeepsEveryActionInEachBuild)
{
    constexpr int kActions = 40;
    constexpr int kStrayRow = 3;
    for (const char* library : {"Seva\\SevaDlg.dll", "Brax\\BraxDlg.dll"})
    {
        UseSeriesLibrary(library);
        MultiFunctionCommandRecord command;
        for (int i = 0; i < kActions; ++i)
        {
            if (i != kStrayRow)
            {
                command.m_SubOperations.Add(NewBitAction(("B" + std::to_string(i)).c_str()));
                continue;
            }
            auto* stray = new PartsRecord;
            stray->m_TypeCode = 510;
            stray->m_KindName = "Stray";
            command.m_SubOperations.Add(stray);
        }
        int rows = 0;
        bool add = true;
        std::string strayName;
        m_codes.clear();
        EXPECT_EQ(RunOnFirstPage(
                      command,
                      [&](CPropertySheet&, HWND page)
                      {
                          rows = Rows(page);
                          add = Enabled(page, IDC_MCMD_ADD);
                          strayName = ListCellText(page, IDC_MCMD_ACTIONS, kStrayRow, 1);
                          SelectRow(page, kStrayRow);
                          Press(page, IDC_MCMD_EDIT);
                      },
                      IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(rows, kActions) << library;
        EXPECT_FALSE(add) << library;
        EXPECT_EQ(strayName, "Stray") << library;
        EXPECT_TRUE(m_codes.empty()) << library << ": no dialog for a kind outside the table";
        ASSERT_EQ(command.m_SubOperations.GetSize(), kActions) << library;
        EXPECT_EQ(command.m_SubOperations.GetAt(kStrayRow)->m_TypeCode, 510) << library;
        EXPECT_EQ(std::string(command.m_SubOperations.GetAt(kStrayRow)->m_KindName), "Stray") << library;
        EXPECT_EQ(std::string(command.m_SubOperations.GetAt(kActions - 1)->m_KindName), "B39") << library;
    }
}

// The sheet of kind 536 holds this page first and the Comment page last; the list shows kind, name
// (the first operation's its own) and address; the kind selector shows its first kind whatever the
// record holds, and a choice is the record's at once; OK writes the name, the view and trigger kind 64
// of every operation, and the kind of the page's last visit (the sheet's OK shows the page again, which
// starts from the first kind).
TEST_F(MultiFunctionCommandPageTest, OpensWithTheListAndOkWritesTheCommandAndItsOperations)
{
    MultiFunctionCommandRecord command;
    command.m_DefaultSubKind = TYPE_PRINT_COMMAND;
    command.m_SubOperations.Add(NewBitAction("Bit1", kBitHandle));
    auto* print = new PrintCommandRecord;
    print->m_KindName = "Print1";
    command.m_SubOperations.Add(print);
    auto* script = new ScriptCommandRecord;
    script->m_KindName = "Script1";
    script->m_ScriptNumber = 12;
    command.m_SubOperations.Add(script);
    std::vector<std::string> pages, cells;
    std::string kindShown, name, caption;
    uint32_t kindAfterChoice = 0;
    EXPECT_EQ(RunOnFirstPage(
                  command,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      for (int i = 0; i < sheet.GetPageCount(); ++i)
                          pages.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
                      for (int row = 0; row < 3; ++row)
                          for (int column = 0; column < 3; ++column)
                              cells.push_back(ListCellText(page, IDC_MCMD_ACTIONS, row, column));
                      kindShown = SelectedText(page, IDC_MCMD_KIND);
                      name = ControlText(page, IDC_MCMD_NAME);
                      caption = ExtraCaption(sheet);
                      ChooseKind(page, 5);
                      ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MCMD_KIND, CBN_SELCHANGE),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_MCMD_KIND)));
                      kindAfterChoice = command.m_DefaultSubKind;
                      DialogDriver::SetControlText(page, IDC_MCMD_NAME, "Line start");
                  },
                  IDOK),
              IDOK);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.front(), "CMultiFunctionCommandGeneralPPage");
    EXPECT_EQ(pages.back(), "CCommonCommentPPage");
    EXPECT_EQ(cells, (std::vector<std::string>{UiTextOf(TXT_UI_MBTN_KIND_BIT), "Bit1", "M10",
                                               UiTextOf(TXT_UI_MBTN_KIND_PRINT), "Print1", "",
                                               UiTextOf(TXT_UI_MBTN_KIND_SCRIPT), "Script1", "12"}));
    EXPECT_EQ(kindShown, UiTextOf(TXT_UI_MBTN_KIND_BIT));
    EXPECT_EQ(name, "MultiFunctionCommand");
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(kindAfterChoice, static_cast<uint32_t>(TYPE_SCRIPT_COMMAND));
    EXPECT_EQ(std::string(command.m_KindName), "Line start");
    EXPECT_EQ(command.m_DefaultSubKind, static_cast<uint32_t>(TYPE_BIT_COMMAND));
    EXPECT_EQ(command.m_CommentFlag, 0u);
    EXPECT_EQ(std::string(command.m_SubOperations.GetAt(0)->m_KindName), "Bit1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(command.m_SubOperations.GetAt(i)->m_Trigger.m_ConditionKind, 64u) << i;
}

// Add names the operation (a key operation with the text of 537) and keeps it only on IDOK; either way
// the last row ends selected. Copy keeps the name and takes no number.
TEST_F(MultiFunctionCommandPageTest, AddSelectsTheLastRowEitherWayAndCopyKeepsTheName)
{
    for (LRESULT answer : {IDCANCEL, IDOK})
    {
        MultiFunctionCommandRecord command;
        command.m_SubOperations.Add(NewBitAction("First"));
        command.m_SubOperations.Add(NewBitAction("Second"));
        m_answer = answer;
        m_codes.clear();
        m_taken.clear();
        m_kindTexts.clear();
        std::string named;
        m_edit = [&](PartsRecord& copy) { named = copy.m_KindName; };
        int rows = 0, selected = -2;
        RunOnFirstPage(
            command,
            [&](CPropertySheet&, HWND page)
            {
                SelectRow(page, 0);
                ChooseKind(page, 4);
                Press(page, IDC_MCMD_ADD);
                rows = Rows(page);
                selected = SelectedRow(page);
            },
            IDOK);
        EXPECT_EQ(m_codes, std::vector<int>{126});
        EXPECT_EQ(m_kindTexts, std::vector<int>{537});
        EXPECT_EQ(m_taken, std::vector<uint32_t>{kScreenKey});
        EXPECT_EQ(named, "Key7");
        EXPECT_EQ(rows, answer == IDOK ? 3 : 2);
        EXPECT_EQ(selected, rows - 1) << answer;
        ASSERT_EQ(command.m_SubOperations.GetSize(), rows);
        if (answer == IDOK)
        {
            EXPECT_EQ(command.m_SubOperations.GetAt(2)->m_TypeCode, TYPE_KEY_BUTTON);
        }
    }
    MultiFunctionCommandRecord command;
    command.m_SubOperations.Add(NewBitAction("Original", kBitHandle));
    m_taken.clear();
    int selected = -2;
    RunOnFirstPage(
        command,
        [&](CPropertySheet&, HWND page)
        {
            SelectRow(page, 0);
            Press(page, IDC_MCMD_DUPLICATE);
            selected = SelectedRow(page);
        },
        IDOK);
    ASSERT_EQ(command.m_SubOperations.GetSize(), 2);
    EXPECT_EQ(std::string(command.m_SubOperations.GetAt(1)->m_KindName), "Original");
    EXPECT_EQ(static_cast<BitCommandRecord*>(command.m_SubOperations.GetAt(1))->m_TargetAddress, kBitHandle);
    EXPECT_NE(command.m_SubOperations.GetAt(1), command.m_SubOperations.GetAt(0));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(m_taken.empty());
}

// Delete selects the row that now holds the place (the new last row after the last); deleting the
// only operation leaves the list empty and OK is refused with message 25020.
TEST_F(MultiFunctionCommandPageTest, DeleteSelectsThePlaceItLeftAndAnEmptyListIsRefused)
{
    const struct
    {
        int count, deleted;
        int selected;
        std::string firstLeft;
    } cases[] = {{3, 1, 1, "A0"}, {3, 2, 1, "A0"}, {3, 0, 0, "A1"}};
    for (const auto& c : cases)
    {
        MultiFunctionCommandRecord command;
        for (int i = 0; i < c.count; ++i)
            command.m_SubOperations.Add(NewBitAction(("A" + std::to_string(i)).c_str()));
        int selected = -2;
        EXPECT_EQ(RunOnFirstPage(
                      command,
                      [&](CPropertySheet&, HWND page)
                      {
                          SelectRow(page, c.deleted);
                          Press(page, IDC_MCMD_DELETE);
                          selected = SelectedRow(page);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(selected, c.selected) << c.deleted;
        ASSERT_EQ(command.m_SubOperations.GetSize(), c.count - 1);
        EXPECT_EQ(std::string(command.m_SubOperations.GetAt(0)->m_KindName), c.firstLeft);
    }
    MultiFunctionCommandRecord command;
    command.m_SubOperations.Add(NewBitAction("Only"));
    EXPECT_EQ(RunOnFirstPage(
                  command,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 0);
                      Press(page, IDC_MCMD_DELETE);
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MBTN_NO_ACTION));
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
}

// The extra button switches the operations' extended settings only; back in the simple view OK asks
// once: Cancel keeps the sheet open and the operations, OK resets every operation's extended settings.
// A record whose extension flag is 1 opens with the button reading text 37 and keeps the flag.
TEST_F(MultiFunctionCommandPageTest, HidingTheExtendedSettingsAsksOnceAndResetsEveryOperation)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        MultiFunctionCommandRecord command;
        auto* word = new WordCommandRecord;
        word->m_FirstExtraAddress = 5;
        word->m_Texts[3] = "T";
        word->m_Kind0RepeatCount = 4;
        command.m_SubOperations.Add(word);
        auto* bit = NewBitAction("B");
        bit->m_SecondCount = 9;
        command.m_SubOperations.Add(bit);
        auto* screen = new ScreenCommandRecord;
        screen->m_UseAddressA = 1;
        screen->m_AddressA = 7;
        command.m_SubOperations.Add(screen);
        m_boxes.Queue(answer);
        std::vector<std::string> captions;
        int pages = 0;
        const size_t boxes = m_boxes.Count();
        const int result = RunOnFirstPage(
            command,
            [&](CPropertySheet& sheet, HWND)
            {
                pages = sheet.GetPageCount();
                PressExtra(sheet);
                captions.push_back(ExtraCaption(sheet));
                PressExtra(sheet);
                captions.push_back(ExtraCaption(sheet));
            },
            IDOK);
        EXPECT_EQ(captions, (std::vector<std::string>{UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW),
                                                      UiTextOf(TXT_UI_SHOW_DETAIL_VIEW)}));
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << "asked once";
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        EXPECT_EQ(result, answer);
        const bool reset = answer == IDOK;
        EXPECT_EQ(word->m_FirstExtraAddress, reset ? 0u : 5u);
        EXPECT_EQ(std::string(word->m_Texts[3]), reset ? "" : "T");
        EXPECT_EQ(word->m_Kind0RepeatCount, reset ? 1u : 4u);
        EXPECT_EQ(bit->m_SecondCount, reset ? 1 : 9);
        EXPECT_EQ(screen->m_UseAddressA, reset ? 0u : 1u);
        EXPECT_EQ(screen->m_AddressA, reset ? 0u : 7u);
        EXPECT_EQ(command.m_CommentFlag, 0u);
    }
    MultiFunctionCommandRecord command;
    command.m_CommentFlag = 1;
    command.m_SubOperations.Add(NewBitAction("B"));
    std::string caption;
    const size_t boxes = m_boxes.Count();
    EXPECT_EQ(RunOnFirstPage(
                  command, [&](CPropertySheet& sheet, HWND) { caption = ExtraCaption(sheet); }, IDOK),
              IDOK);
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
    EXPECT_EQ(m_boxes.Count(), boxes);
    EXPECT_EQ(command.m_CommentFlag, 1u);
}

// In a tag-name project the tag names are filled at opening and turned into handles at OK (0 for one
// that names no tag), the texts emptied; only the handles stay.
TEST_F(MultiFunctionCommandPageTest, ATagNameProjectFillsTheTagNamesAndLeavesOnlyHandles)
{
    m_tagKind = 2;
    MultiFunctionCommandRecord command;
    auto* known = NewBitAction("A", kTagHandle);
    auto* word = new WordCommandRecord;
    word->m_Texts[1] = "Unknown";
    command.m_SubOperations.Add(known);
    command.m_SubOperations.Add(word);
    std::vector<std::string> shown;
    EXPECT_EQ(RunOnFirstPage(
                  command,
                  [&](CPropertySheet&, HWND page)
                  {
                      shown.push_back(ListCellText(page, IDC_MCMD_ACTIONS, 0, 2));
                      shown.push_back(ListCellText(page, IDC_MCMD_ACTIONS, 1, 2));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"Tank.Level", "Unknown"}));
    EXPECT_EQ(m_found, (std::vector<std::string>{"4:Tank.Level", "2:Unknown"}));
    EXPECT_EQ(known->m_TargetAddress, kTagHandle);
    EXPECT_EQ(word->m_TargetAddress, 0u);
    EXPECT_TRUE(known->m_Texts[0].IsEmpty());
    EXPECT_TRUE(word->m_Texts[1].IsEmpty());
}

// A double click on the address cell of a print or key operation empties the cell and runs nothing;
// a double click on its name edits it.
TEST_F(MultiFunctionCommandPageTest, TheAddressCellOfAPrintOrKeyOperationOffersNothing)
{
    MultiFunctionCommandRecord command;
    command.m_SubOperations.Add(new PrintCommandRecord);
    command.m_SubOperations.Add(new KeyButtonRecord);
    m_answer = IDCANCEL;
    RunOnFirstPage(
        command,
        [&](CPropertySheet&, HWND page)
        {
            DoubleClickCell(page, 0, 2);
            DoubleClickCell(page, 1, 2);
            DoubleClickCell(page, 1, 1);
        },
        IDOK);
    EXPECT_EQ(m_codes, std::vector<int>{126});
    EXPECT_TRUE(m_browsed.empty());
}

// Edit runs the operation's dialog by its code through the loader; here the loader runs the library's
// own print operation dialog, whose accepted copy goes back into the operation.
// Each kind's action dialog (codes 122 to 127) of the Seva and an older library, run from the page's
// Edit on a copy: the renamed copy comes back only on OK; the script action's OK is refused while no
// script manager knows its script, so its action stays too.
TEST_F(MultiFunctionCommandPageTest, EachActionDialogOfEachBuildIsKeptOnlyOnOk)
{
    RunDialogsInLibrary(m_loader, m_codes);
    const struct
    {
        int code;
        int nameEdit;
        bool okTaken;
    } kinds[] = {{DLG_BIT_COMMAND_OPERATION, IDC_BITCMD_NAME, true},
                 {DLG_WORD_COMMAND_OPERATION, IDC_WORDCMD_NAME, true},
                 {DLG_MULTI_FUNCTION_ACTION_LIST, IDC_SCRCMD_NAME, true},
                 {DLG_PRINT_COMMAND_OPERATION, IDC_PRINTOP_NAME, true},
                 {DLG_KEY_BUTTON_OPERATION, IDC_KEYBTN_NAME, true},
                 {DLG_SCRIPT_COMMAND_OPERATION, IDC_SCRIPTOP_NAME, false}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& kind : kinds)
            for (int button : {IDCANCEL, IDOK})
            {
                MultiFunctionCommandRecord command;
                PartsRecord* action = nullptr;
                switch (kind.code)
                {
                case DLG_BIT_COMMAND_OPERATION:
                    action = NewBitAction("Old", kBitHandle);
                    break;
                case DLG_WORD_COMMAND_OPERATION:
                {
                    auto* word = new WordCommandRecord;
                    word->DestinationAddress() = kBitHandle;
                    action = word;
                    break;
                }
                case DLG_MULTI_FUNCTION_ACTION_LIST:
                    action = new ScreenCommandRecord;
                    break;
                case DLG_PRINT_COMMAND_OPERATION:
                    action = new PrintCommandRecord;
                    break;
                case DLG_KEY_BUTTON_OPERATION:
                {
                    auto* key = new KeyButtonRecord;
                    key->m_KeyCode = 65;
                    key->m_KeyText = "A";
                    key->m_TextKind = 2;
                    action = key;
                    break;
                }
                default:
                {
                    auto* script = new ScriptCommandRecord;
                    script->m_ScriptNumber = 12;
                    action = script;
                }
                }
                action->m_KindName = "Old";
                command.m_SubOperations.Add(action);
                m_codes.clear();
                m_driver.Queue(
                    [&](CDialog& dialog)
                    {
                        HWND window = dialog.GetSafeHwnd();
                        DialogDriver::SetControlText(window, kind.nameEdit, "Renamed");
                        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); // after a refused OK
                    });
                RunOnFirstPage(
                    command,
                    [&](CPropertySheet&, HWND page)
                    {
                        SelectRow(page, 0);
                        Press(page, IDC_MCMD_EDIT);
                    },
                    IDCANCEL);
                const std::string at = std::string(library) + ", code " + std::to_string(kind.code) + ", button " +
                                       std::to_string(button);
                EXPECT_EQ(m_codes, std::vector<int>{kind.code}) << at;
                ASSERT_EQ(command.m_SubOperations.GetSize(), 1) << at;
                EXPECT_EQ(command.m_SubOperations.GetAt(0), action) << at << ": the list keeps its own record";
                EXPECT_EQ(std::string(action->m_KindName), button == IDOK && kind.okTaken ? "Renamed" : "Old") << at;
            }
    }
}

TEST_F(MultiFunctionCommandPageTest, EditRunsThePrintOperationDialogOfTheLibraryOnACopy)
{
    RunDialogsInLibrary(m_loader, m_codes);
    for (int button : {IDCANCEL, IDOK})
    {
        MultiFunctionCommandRecord command;
        auto* print = new PrintCommandRecord;
        print->m_KindName = "P";
        print->PrintMode() = 2;
        command.m_SubOperations.Add(print);
        m_codes.clear();
        std::string cell;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                DialogDriver::SetControlText(window, IDC_PRINTOP_NAME, "Report");
                ::SendMessageA(::GetDlgItem(window, IDC_PRINTOP_KIND_1), BM_CLICK, 0, 0);
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            });
        RunOnFirstPage(
            command,
            [&](CPropertySheet&, HWND page)
            {
                SelectRow(page, 0);
                Press(page, IDC_MCMD_EDIT);
                cell = ListCellText(page, IDC_MCMD_ACTIONS, 0, 1);
            },
            IDOK);
        EXPECT_EQ(m_codes, std::vector<int>{DLG_PRINT_COMMAND_OPERATION});
        EXPECT_EQ(std::string(print->m_KindName), button == IDOK ? "Report" : "P");
        EXPECT_EQ(cell, button == IDOK ? "Report" : "P");
        EXPECT_EQ(print->PrintKind(), button == IDOK ? 1u : 0u);
        EXPECT_EQ(print->PrintMode(), button == IDOK ? 0u : 2u);
    }
}
} // namespace

namespace
{
// A key operation edited in the library's own key operation dialog: the key choice writes the new key
// into the dialog's copy at once, yet Cancel leaves the operation as it was; OK takes it over.
TEST_F(MultiFunctionCommandPageTest, TheKeyOperationDialogWorksOnACopyThatOnlyOkTakesOver)
{
    m_loader.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            m_codes.push_back(static_cast<int>(wParam));
            if (wParam == DLG_KEY_BUTTON_PROPERTIES)
            {
                auto* request = reinterpret_cast<KeyButtonRecord*>(lParam);
                request->m_KeyCode = 66;
                request->m_KeyText = "B";
                return IDOK;
            }
            return m_createDialog(static_cast<int>(wParam), reinterpret_cast<void*>(lParam));
        });
    for (int button : {IDCANCEL, IDOK})
    {
        MultiFunctionCommandRecord command;
        auto* key = new KeyButtonRecord;
        key->m_KindName = "Key1";
        key->m_KeyCode = 65;
        key->m_KeyText = "A";
        key->m_TextKind = 2;
        command.m_SubOperations.Add(key);
        m_codes.clear();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                ::SendMessageA(::GetDlgItem(window, IDC_KEYBTN_CHOOSE_KEY), BM_CLICK, 0, 0);
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            });
        RunOnFirstPage(
            command,
            [&](CPropertySheet&, HWND page)
            {
                SelectRow(page, 0);
                Press(page, IDC_MCMD_EDIT);
            },
            IDOK);
        EXPECT_EQ(m_codes, (std::vector<int>{DLG_KEY_BUTTON_OPERATION, DLG_KEY_BUTTON_PROPERTIES}))
            << button;
        EXPECT_EQ(key->m_KeyCode, button == IDOK ? 66 : 65) << button;
        EXPECT_EQ(std::string(key->m_KeyText), button == IDOK ? "B" : "A") << button;
    }
}
} // namespace
