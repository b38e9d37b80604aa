// The multi-state lamp's State page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the rows a record opens with, the state count, the rule that a state is reached only after the
// states above have a look, the state dialog (code 79, the library's own) reached through the Edit and
// Insert buttons with apply-to-following, Clear, the checks of OK and what OK writes. Insert also runs
// through an older library ("Lobi\LobiDlg.dll"), whose rule differs.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <map>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace LampStatePageTests
{
constexpr uint32_t kChosenPicture = 9;
constexpr WPARAM kColourChooser = 63;
constexpr uint32_t kChosenColour = 0x123456;

class LampStatePageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // the library's own dialogs run; the colour chooser (another component's) answers kChosenColour
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == kColourChooser)
            {
                reinterpret_cast<StyledTextItemRecord*>(record)->m_TextItem.m_ColourValue = kChosenColour;
                return IDOK;
            }
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        // the picture chooser offers picture 9, "Lamp9"; the pictures of the states have their names
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PIC_GET_NAME)
            {
                const auto found = m_pictureNames.find(*reinterpret_cast<const int32_t*>(wParam));
                if (found == m_pictureNames.end())
                    return 0;
                *reinterpret_cast<CString*>(lParam) = found->second.c_str();
                return 1;
            }
            if (message != WM_PIC_CHOOSE)
                return 0;
            auto* choice = reinterpret_cast<PictureChoice*>(lParam);
            choice->m_PictureNumber = kChosenPicture;
            choice->m_Text = "Lamp9";
            return 1;
        });
        RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    int RunOnStates(MultiLampRecord& lamp, const PageAction& action, int button = IDOK)
    {
        return RunOnPage(lamp, "CMultiStateLampStatePPage", action, button);
    }

    // A lamp in picture view (no design manager needed) with states named as given; "" is a state
    // without a look.
    void GiveStates(MultiLampRecord& lamp, std::initializer_list<const char*> names)
    {
        lamp.m_AppearanceMode = 1;
        lamp.m_StateTexts.RemoveAll();
        int32_t picture = 20;
        m_pictureNames = {{static_cast<int32_t>(kChosenPicture), "Lamp9"}};
        for (const char* name : names)
        {
            LampStateRecord state;
            if (*name != '\0')
                m_pictureNames[picture] = name;
            state.m_DesignNumber = *name == '\0' ? 0 : static_cast<uint32_t>(picture++);
            state.m_Name = *name == '\0' ? UiTextOf(TXT_UI_LAMP_STATE).c_str() : name;
            state.m_Text = name;
            lamp.m_StateTexts.Add(state);
        }
        lamp.m_StateCount = static_cast<uint16_t>(names.size());
    }

    // The next state dialog chooses the picture and confirms.
    void QueueStateDialog()
    {
        m_driver.Queue([](CDialog& dialog) {
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_STATEDLG_LOOK, BN_CLICKED), 0);
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    }

    static int Rows(HWND page) { return static_cast<int>(::SendDlgItemMessageA(page, IDC_MLSTATE_LIST, LVM_GETITEMCOUNT, 0, 0)); }
    static int Selected(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_MLSTATE_LIST, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    static std::string Cell(HWND page, int row, int column) { return ListCellText(page, IDC_MLSTATE_LIST, row, column); }
    // A click on the row as the list reports it: the row selected, then NM_CLICK.
    static void ClickRow(HWND page, int row)
    {
        HWND list = ::GetDlgItem(page, IDC_MLSTATE_LIST);
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        NMITEMACTIVATE click = {};
        click.hdr = {list, IDC_MLSTATE_LIST, static_cast<UINT>(NM_CLICK)};
        click.iItem = row;
        ::SendMessageA(page, WM_NOTIFY, IDC_MLSTATE_LIST, reinterpret_cast<LPARAM>(&click));
    }
    // A double click on the cell as the user makes it; the grid notes the cell and tells the page.
    static void DoubleClickCell(HWND page, int row, int column)
    {
        HWND list = ::GetDlgItem(page, IDC_MLSTATE_LIST);
        RECT cell = {};
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    }
    static std::vector<std::string> Texts(const MultiLampRecord& lamp)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
            texts.push_back(std::string(lamp.m_StateTexts[i].m_Text));
        return texts;
    }

    RecordingWindow m_loader;
    RecordingWindow m_pictures;
    std::map<int32_t, std::string> m_pictureNames;
};

// A new lamp opens with the default row and one state row, which is selected because it has no look;
// Insert and Clear wait for the look. OK is refused until every state has one.
TEST_F(LampStatePageTest, ANewLampOpensOnItsStateWithoutALook)
{
    MultiLampRecord lamp;
    int rows = 0, selected = -1;
    bool insert = true, clear = true;
    std::string caption;
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              rows = Rows(page);
                              selected = Selected(page);
                              insert = Enabled(page, IDC_MLSTATE_INSERT);
                              clear = Enabled(page, IDC_MLSTATE_CLEAR);
                              caption = Cell(page, 1, 0);
                          },
                          IDOK),
              IDCANCEL);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(insert);
    EXPECT_FALSE(clear);
    EXPECT_EQ(caption, UiTextOf(TXT_UI_MLAMP_COLUMN_STATE) + "0");
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MLAMP_STATE_WITHOUT_LOOK));
}

// The count edit takes 1 to 16 at once into the record; 0 empties the list and 17 changes nothing,
// and OK refuses both with message 25047.
TEST_F(LampStatePageTest, TheStateCountIsHeldToOneToSixteen)
{
    struct Case
    {
        const char* typed;
        int rows;
        uint16_t recordCount;
    };
    for (const Case& c : {Case{"0", 0, 0}, Case{"17", 4, 3}})
    {
        MultiLampRecord lamp;
        GiveStates(lamp, {"A", "B", "C"});
        int rows = -1;
        EXPECT_EQ(RunOnStates(lamp,
                              [&](CPropertySheet&, HWND page) {
                                  DialogDriver::SetControlText(page, IDC_MLSTATE_COUNT, c.typed);
                                  rows = Rows(page);
                              },
                              IDOK),
                  IDCANCEL)
            << c.typed;
        EXPECT_EQ(rows, c.rows) << c.typed;
        EXPECT_EQ(lamp.m_StateCount, c.recordCount) << c.typed;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MLAMP_STATE_COUNT_RANGE)) << c.typed;
    }

    MultiLampRecord grown;
    GiveStates(grown, {"A", "B"});
    int rows = 0;
    EXPECT_EQ(RunOnStates(grown,
                          [&](CPropertySheet&, HWND page) {
                              DialogDriver::SetControlText(page, IDC_MLSTATE_COUNT, "4");
                              rows = Rows(page);
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(grown.m_StateCount, 4) << "the count is written at once, also when the sheet is cancelled";
}

// The count's spin is the edit's: its up arrow and the Up key in the edit step the count the edit
// shows, the rows follow, and OK keeps the states the rows show.
TEST_F(LampStatePageTest, TheSpinAndTheUpKeyStepTheCountTheEditShowsAndOkKeepsTheRows)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A", "B", "C"});
    lamp.m_StateCount = 1;
    std::vector<std::string> counts;
    std::vector<int> rows;
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              HWND spin = ::GetDlgItem(page, IDC_MLSTATE_COUNT_SPIN);
                              RECT area = {};
                              ::GetClientRect(spin, &area);
                              const LPARAM upper = MAKELPARAM(area.right / 2, area.bottom / 4);
                              ::SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
                              ::SendMessageA(spin, WM_LBUTTONUP, 0, upper);
                              counts.push_back(DialogDriver::WindowText(::GetDlgItem(page, IDC_MLSTATE_COUNT)));
                              rows.push_back(Rows(page));
                              HWND edit = ::GetDlgItem(page, IDC_MLSTATE_COUNT);
                              ::SendMessageA(edit, WM_KEYDOWN, VK_UP, 0);
                              ::SendMessageA(edit, WM_KEYUP, VK_UP, 0);
                              counts.push_back(DialogDriver::WindowText(edit));
                              rows.push_back(Rows(page));
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(rows, (std::vector<int>{3, 4}));
    EXPECT_EQ(lamp.m_StateCount, 3);
    EXPECT_EQ(Texts(lamp), (std::vector<std::string>{"A", "B", "C"}));
}

// With states 0 and 1 having a look and states 2 to 4 none, a click on row 5 selects row 3; a damaged
// count above 16 opens with sixteen state rows.
TEST_F(LampStatePageTest, AStateIsReachedOnlyAfterTheStatesAbove)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A", "B", "", "", ""});
    int selected = -1;
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              ClickRow(page, 5);
                              selected = Selected(page);
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(selected, 3);

    MultiLampRecord damaged;
    GiveStates(damaged, {"A"});
    damaged.m_StateCount = 40;
    int rows = 0;
    EXPECT_EQ(RunOnStates(damaged, [&](CPropertySheet&, HWND page) { rows = Rows(page); }, IDCANCEL), IDCANCEL);
    EXPECT_EQ(rows, 17);
}

// The state dialog edits the selected state; with apply-to-following checked the edit reaches every
// following state up to the count, never beyond it. OK writes the states and the count.
TEST_F(LampStatePageTest, AnEditReachesTheFollowingStatesWhenAsked)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A", "B", "C", "D"});
    std::string names[5];
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              Click(page, IDC_MLSTATE_FOLLOWING);
                              ClickRow(page, 2);
                              QueueStateDialog();
                              Click(page, IDC_MLSTATE_EDIT);
                              for (int row = 0; row < 5; ++row)
                                  names[row] = Cell(page, row, 1);
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(names[1], "A");
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(names[row], "Lamp9") << row;
    ASSERT_EQ(lamp.m_StateTexts.GetSize(), 4);
    EXPECT_EQ(lamp.m_StateCount, 4);
    EXPECT_EQ(lamp.m_StateTexts[0].m_DesignNumber, 20u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(lamp.m_StateTexts[i].m_DesignNumber, kChosenPicture) << i;
    EXPECT_EQ(lamp.m_ApplyToFollowing, 1u);
}

// Insert with the box unchecked gives the edited state and the selected one's former look two rows:
// the Seva build keeps the edited state at its row, an older build adds it after the old one. A full
// table takes no insert, which would push its sixteenth state out, also after an edit. Clear on a
// middle row copies the next state into it and on the last state row starts it afresh.
TEST_F(LampStatePageTest, InsertAndClearMoveTheStates)
{
    // With the box checked the edit first reaches the following states: the Seva build inserts
    // nothing then, an older build still puts the old state back before the edited one.
    struct InsertRule
    {
        const char* library;
        bool following;
        std::vector<std::string> texts;
        std::vector<uint32_t> designs;
        int selectedAfter;
    };
    const InsertRule rules[] = {
        {"Seva\\SevaDlg.dll", false, {"A", "B", "B", "C"}, {20, kChosenPicture, 21, 22}, 1},
        {"Lobi\\LobiDlg.dll", false, {"A", "B", "B", "C"}, {20, 21, kChosenPicture, 22}, 2},
        {"Seva\\SevaDlg.dll", true, {"A", "B", "B", "B"}, {20, kChosenPicture, kChosenPicture, kChosenPicture}, 1},
        {"Lobi\\LobiDlg.dll", true, {"A", "B", "B", "B"}, {20, 21, kChosenPicture, kChosenPicture}, 2}};
    for (const InsertRule& rule : rules)
    {
        UseSeriesLibrary(rule.library);
        MultiLampRecord lamp;
        GiveStates(lamp, {"A", "B", "C"});
        int selected = -1;
        EXPECT_EQ(RunOnStates(lamp,
                              [&](CPropertySheet& sheet, HWND page) {
                                  DialogDriver::SetControlText(page, IDC_MLSTATE_COUNT, "4");
                                  if (rule.following)
                                      Click(page, IDC_MLSTATE_FOLLOWING);
                                  ClickRow(page, 2);
                                  QueueStateDialog();
                                  Click(page, IDC_MLSTATE_INSERT);
                                  selected = Selected(page);
                                  if (std::string(rule.library).find("Lobi") == 0 && !rule.following)
                                      WindowPicture::Save(sheet.GetSafeHwnd(), "older-multi-state-lamp-states");
                              },
                              IDOK),
                  IDOK)
            << rule.library;
        EXPECT_EQ(Texts(lamp), rule.texts) << rule.library << (rule.following ? " following" : "");
        std::vector<uint32_t> designs;
        for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
            designs.push_back(lamp.m_StateTexts[i].m_DesignNumber);
        EXPECT_EQ(designs, rule.designs) << rule.library << (rule.following ? " following" : "");
        EXPECT_EQ(selected, rule.selectedAfter) << rule.library;
        if (rule.following)
            continue;

        MultiLampRecord full;
        GiveStates(full, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"});
        std::vector<bool> insertEnabled;
        size_t dialogsBefore = 0;
        size_t dialogsAfter = 0;
        int rows = 0;
        EXPECT_EQ(RunOnStates(full,
                              [&](CPropertySheet&, HWND page) {
                                  ClickRow(page, 3);
                                  insertEnabled.push_back(Enabled(page, IDC_MLSTATE_INSERT));
                                  QueueStateDialog();
                                  Click(page, IDC_MLSTATE_EDIT);
                                  insertEnabled.push_back(Enabled(page, IDC_MLSTATE_INSERT));
                                  dialogsBefore = m_driver.Opened().size();
                                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MLSTATE_INSERT, BN_CLICKED), 0);
                                  dialogsAfter = m_driver.Opened().size();
                                  rows = Rows(page);
                                  DialogDriver::SetControlText(page, IDC_MLSTATE_COUNT, "15");
                                  ClickRow(page, 3);
                                  insertEnabled.push_back(Enabled(page, IDC_MLSTATE_INSERT));
                                  DialogDriver::SetControlText(page, IDC_MLSTATE_COUNT, "16");
                              },
                              IDOK),
                  IDOK)
            << rule.library;
        EXPECT_EQ(insertEnabled, (std::vector<bool>{false, false, true})) << rule.library;
        EXPECT_EQ(dialogsAfter, dialogsBefore) << rule.library << ": a command past the disabled button edits nothing";
        EXPECT_EQ(rows, 17) << rule.library;
        ASSERT_EQ(full.m_StateTexts.GetSize(), 16) << rule.library;
        EXPECT_EQ(full.m_StateTexts[2].m_DesignNumber, kChosenPicture) << rule.library;
        EXPECT_EQ(std::string(full.m_StateTexts[15].m_Text), "P") << rule.library;
    }

    MultiLampRecord last;
    GiveStates(last, {"A", "B"});
    std::vector<std::string> middle, end;
    EXPECT_EQ(RunOnStates(last,
                          [&](CPropertySheet&, HWND page) {
                              ClickRow(page, 1);
                              Click(page, IDC_MLSTATE_CLEAR);
                              middle = {Cell(page, 1, 1), Cell(page, 2, 1)};
                              ClickRow(page, 2);
                              Click(page, IDC_MLSTATE_CLEAR);
                              end = {Cell(page, 1, 1), Cell(page, 2, 1)};
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(middle, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(end, (std::vector<std::string>{"B", UiTextOf(TXT_UI_LAMP_STATE)}));
}

// A text-input answer that no launch of the page asked for changes no state.
TEST_F(LampStatePageTest, AForeignTextInputAnswerIsIgnored)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A"});
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              ClickRow(page, 1);
                              const char text[] = "foreign";
                              COPYDATASTRUCT data = {1, sizeof text, const_cast<char*>(text)};
                              ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(Texts(lamp), std::vector<std::string>{"A"});
}

// Editing by column: the flag of state row 2 with apply-to-following reaches the states after it; in
// picture view the first colour cannot be edited, the third colour comes from the colour chooser.
TEST_F(LampStatePageTest, TheCellsAreEditedByTheirColumn)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A", "B", "C", "D"});
    std::string flags[4];
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              Click(page, IDC_MLSTATE_FOLLOWING);
                              ClickRow(page, 2);
                              DoubleClickCell(page, 2, 7);
                              for (int row = 1; row <= 4; ++row)
                                  flags[row - 1] = Cell(page, row, 7);
                              ClickRow(page, 1);
                              Click(page, IDC_MLSTATE_FOLLOWING);
                              DoubleClickCell(page, 1, 3);
                              DoubleClickCell(page, 1, 6);
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(flags[0], UiTextOf(TXT_UI_MLAMP_FLAG_OFF));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(flags[i], UiTextOf(TXT_UI_MLAMP_FLAG_ON)) << i;
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), std::vector<WPARAM>{kColourChooser})
        << "only the third colour is chosen in picture view";
    EXPECT_EQ(lamp.m_StateTexts[0].m_Colour3, kChosenColour);
    EXPECT_EQ(lamp.m_StateTexts[1].m_Colour3, 0u) << "the box was unchecked again";
    EXPECT_EQ(lamp.m_StateTexts[0].m_StateFlag, 0u);
    EXPECT_EQ(lamp.m_StateTexts[3].m_StateFlag, 1u);
}

// In design view, beside the installed representation manager on the installation's designs: a state
// in the cell design, whose shapes take none of its colours, takes neither colour nor the pattern from
// its cells, only its text colour; a state in the frame design takes its colour 1.
TEST_F(LampStatePageTest, AStateInADesignTakesOnlyTheColoursItsDesignKeeps)
{
    ASSERT_NE(UseInstalledManager(SLOT_REPRESENTATION, "Seva\\SevaRepresentationManager.dll"), nullptr);
    CString designs = InstalledFile("Lib\\Parts").c_str();
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
    MultiLampRecord lamp;
    lamp.m_TypeCode = TYPE_MULTI_LAMP;
    lamp.m_AppearanceMode = 0;
    lamp.m_StateTexts.RemoveAll();
    for (uint32_t design : {3u, 1u})
    {
        LampStateRecord state;
        state.m_DesignNumber = design;
        state.m_Name = design == 3 ? "Cell" : "Frame";
        lamp.m_StateTexts.Add(state);
    }
    lamp.m_StateCount = 2;
    const LampStateRecord before = lamp.m_StateTexts[0];
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet&, HWND page) {
                              for (int column : {3, 4, 5, 6})
                              {
                                  ClickRow(page, 1);
                                  DoubleClickCell(page, 1, column);
                              }
                              ClickRow(page, 2);
                              DoubleClickCell(page, 2, 3);
                          },
                          IDOK),
              IDOK);
    EXPECT_EQ(m_loader.WParamsOf(WM_DLGLOADER_RUN_DIALOG), (std::vector<WPARAM>{kColourChooser, kColourChooser}))
        << "the cell state's text colour and the frame state's colour 1";
    EXPECT_EQ(lamp.m_StateTexts[0].m_Colour1, before.m_Colour1);
    EXPECT_EQ(lamp.m_StateTexts[0].m_Colour2, before.m_Colour2);
    EXPECT_EQ(lamp.m_StateTexts[0].m_Colour3, kChosenColour);
    EXPECT_EQ(lamp.m_StateTexts[1].m_Colour1, kChosenColour);
}

// A view kind changed on another page resets every state when the page is shown again; the
// default state takes its default name.
TEST_F(LampStatePageTest, ANewViewKindResetsTheStates)
{
    MultiLampRecord lamp;
    GiveStates(lamp, {"A", "B"});
    std::string before, after, defaultName;
    EXPECT_EQ(RunOnStates(lamp,
                          [&](CPropertySheet& sheet, HWND page) {
                              before = Cell(page, 1, 1);
                              const int statePage = sheet.GetActiveIndex();
                              DialogDriver::ShowPage(sheet, 0);
                              lamp.m_AppearanceMode = 0; // as the View page writes it
                              DialogDriver::ShowPage(sheet, statePage);
                              HWND shown = sheet.GetActivePage()->GetSafeHwnd();
                              after = Cell(shown, 1, 1);
                              defaultName = Cell(shown, 0, 1);
                          },
                          IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(before, "A");
    EXPECT_EQ(after, UiTextOf(TXT_UI_LAMP_STATE));
    EXPECT_EQ(defaultName, UiTextOf(TXT_UI_MLAMP_DEFAULT_STATE_NAME));
}
} // namespace LampStatePageTests
