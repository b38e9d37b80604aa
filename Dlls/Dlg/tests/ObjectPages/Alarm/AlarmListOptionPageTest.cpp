// The alarm list display's Options page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the alarm rows and their screen numbers, the popup position's checks, what OK writes, and a chosen
// security group stored as its group number. The user manager and the project manager are recording
// doubles (two named groups; no screens).
#include "PartSheetPageFixture.h"

#include <map>
#include <string>
#include <vector>

#include "CGridControl.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ObjectPages/Alarm/CAlarmListDisplayOptionPPage.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/TextEntryRecord.h"
#include "SlotTable.h"

namespace AlarmListOptionPageTests
{
constexpr const char* kOptionsPage = "CAlarmListDisplayOptionPPage";

CGridControl& GridOf(HWND page)
{
    return *static_cast<CGridControl*>(CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_ALOPT_GRID)));
}

class AlarmListOptionPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        m_users.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SEC_GET_SECURITY_RECORD)
                {
                    auto* record = reinterpret_cast<AddressListSetting*>(lParam);
                    for (const auto& group :
                         std::vector<std::pair<int, const char*>>{{4, "Operators"}, {5, "Engineers"}})
                    {
                        auto* entry = new IndexedNameSetting;
                        entry->m_Index = group.first;
                        entry->m_Name = group.second;
                        record->m_Names.Add(TakeOwnership(entry));
                    }
                    return 1;
                }
                if (message == WM_SEC_IS_ACTIVE)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                return 0;
            });
        RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // The own list of two words in the detail view, whose General page puts the Options page in.
    static AlarmListDisplayRecord Detailed()
    {
        AlarmListDisplayRecord alarms;
        alarms.m_AlarmSource = 1;
        alarms.m_AlarmWordCount = 2;
        alarms.m_CommentFlag = 1;
        alarms.m_ScreenMode = 2;
        alarms.m_PopupX = 5;
        alarms.m_PopupY = 6;
        return alarms;
    }

    RecordingWindow m_users;
    RecordingWindow m_project;
};

// Sixteen rows a word, labelled word and bit, with the table's screen numbers; OK writes the mode, the
// position and one screen number per row.
TEST_F(AlarmListOptionPageTest, TheRowsShowTheScreensAndOkWritesThem)
{
    AlarmListDisplayRecord alarms = Detailed();
    alarms.m_Values.Add(0);
    alarms.m_Values.Add(12); // a list shorter than the alarms: the rest are 0
    long rows = 0;
    std::string first, last, screen;
    EXPECT_EQ(RunOnPage(
                  alarms, kOptionsPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      CGridControl& grid = GridOf(page);
                      rows = grid.GetRows();
                      first = grid.GetTextMatrix(1, 0);
                      last = grid.GetTextMatrix(32, 0);
                      screen = grid.GetTextMatrix(2, 1);
                      grid.SetTextMatrix(32, 1, "40");
                      DialogDriver::SetControlText(page, IDC_ALOPT_X, "100");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(rows, 33);
    EXPECT_EQ(first, "1-0");
    EXPECT_EQ(last, "2-15");
    EXPECT_EQ(screen, "12");
    ASSERT_EQ(alarms.m_Values.GetSize(), 32);
    EXPECT_EQ(alarms.m_Values[1], 12u);
    EXPECT_EQ(alarms.m_Values[31], 40u);
    EXPECT_EQ(alarms.m_ScreenMode, 2u);
    EXPECT_EQ(alarms.m_PopupX, 100u);
    EXPECT_EQ(alarms.m_PopupY, 6u);
}

// Alarms taken from the alarm-log settings while none are set up (the project manager gives no
// settings): the screen mode chosen is kept by OK and shown again when the page opens next.
TEST_F(AlarmListOptionPageTest, AScreenModeChosenBeforeAnyAlarmIsSetUpIsKept)
{
    AlarmListDisplayRecord alarms = Detailed();
    alarms.m_AlarmSource = 0;
    alarms.m_ScreenMode = 0;
    const auto choose = [](CPropertySheet&, HWND page)
    {
        ::SendDlgItemMessageA(page, IDC_ALOPT_SCREEN_MODE, CB_SETCURSEL, 1, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALOPT_SCREEN_MODE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALOPT_SCREEN_MODE)));
    };
    EXPECT_EQ(RunOnPage(alarms, kOptionsPage, choose, IDOK), IDOK);
    EXPECT_EQ(alarms.m_ScreenMode, 1u);
    LRESULT shown = -1;
    EXPECT_EQ(RunOnPage(
                  alarms, kOptionsPage,
                  [&](CPropertySheet&, HWND page)
                  { shown = ::SendDlgItemMessageA(page, IDC_ALOPT_SCREEN_MODE, CB_GETCURSEL, 0, 0); },
                  IDOK),
              IDOK);
    EXPECT_EQ(shown, 1) << "the base screen mode";
    EXPECT_EQ(alarms.m_ScreenMode, 1u);
    EXPECT_EQ(alarms.m_AlarmWordCount, 0u) << "no alarms to list";
}

// The screen table holds 64 words of 16 alarms in every build: 64 words give 1024 rows with their
// stored screens and OK writes 1024 of them; a damaged count above 64 gets no more rows and OK adds
// nothing past the table.
TEST_F(AlarmListOptionPageTest, TheRowsStopAt64WordsInEveryBuild)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (int words : {64, 90})
        {
            UseSeriesLibrary(library);
            AlarmListDisplayRecord alarms = Detailed();
            alarms.m_AlarmWordCount = static_cast<uint8_t>(words);
            for (int k = 0; k < 1100; ++k)
                alarms.m_Values.Add(static_cast<uint32_t>(k % 3000));
            long rows = 0;
            std::string last, lastScreen;
            EXPECT_EQ(RunOnPage(
                          alarms, kOptionsPage,
                          [&](CPropertySheet&, HWND page)
                          {
                              CGridControl& grid = GridOf(page);
                              rows = grid.GetRows();
                              last = grid.GetTextMatrix(rows - 1, 0);
                              lastScreen = grid.GetTextMatrix(rows - 1, 1);
                          },
                          IDOK),
                      IDOK)
                << library << " " << words;
            EXPECT_EQ(rows, 1025) << library << " " << words;
            EXPECT_EQ(last, "64-15") << library << " " << words;
            EXPECT_EQ(lastScreen, "1023") << library << " " << words;
            if (words == 64)
            {
                EXPECT_EQ(alarms.m_Values.GetSize(), 1024) << library;
            }
            EXPECT_LE(alarms.m_Values.GetSize(), 1100) << library << " " << words << ": nothing past the table";
        }
}

// Without the project database the positions range over a 320 x 240 panel; an empty or outside value
// is refused with its message and range.
TEST_F(AlarmListOptionPageTest, APopupPositionOutsideThePanelIsRefused)
{
    struct Case
    {
        const char* x;
        const char* y;
        std::string shown;
    } cases[] = {
        {"320", "0", "Enter a popup X position from 0 to 319."},
        {"", "0", "Enter a popup X position from 0 to 319."},
        {"0", "240", "Enter a popup Y position from 0 to 239."},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms = Detailed();
        const size_t before = m_boxes.Count();
        RunOnPage(
            alarms, kOptionsPage,
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_ALOPT_X, c.x);
                DialogDriver::SetControlText(page, IDC_ALOPT_Y, c.y);
                GiveAlarmListWords(sheet);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
            },
            IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.x << " " << c.y;
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_EQ(alarms.m_PopupX, 5u) << "nothing is written";
    }
}

// A chosen group goes into the record as its group number, not as its place in the list.
TEST_F(AlarmListOptionPageTest, AChosenGroupIsStoredAsItsNumber)
{
    AlarmListDisplayRecord alarms = Detailed();
    alarms.m_FirstUserGroup = 4;
    std::string shown;
    uint32_t stored = 0;
    RunOnPage(
        alarms, kOptionsPage,
        [&](CPropertySheet&, HWND page)
        {
            shown = SelectedText(page, IDC_ALOPT_FIRST_GROUP);
            DialogDriver::ChooseListItem(page, IDC_ALOPT_FIRST_GROUP, "Engineers");
            stored = alarms.m_FirstUserGroup;
        },
        IDCANCEL);
    EXPECT_EQ(shown, "Operators");
    EXPECT_EQ(stored, 5u) << "the item's group number, not its index 2";
}

// The arrow keys on the focused grid move its current cell as the sheet's loop hands them on: Left
// and Right within the three columns, Up and Down within the alarms' rows, never onto the heading or
// past the last alarm; a key on another control goes its usual way.
TEST_F(AlarmListOptionPageTest, ArrowKeysMoveTheGridsCellWithinTheAlarms)
{
    AlarmListDisplayRecord alarms = Detailed(); // two words: rows 1 to 32
    const struct
    {
        long row, col;
        UINT key;
        long movedRow, movedCol;
    } cases[] = {
        {1, 0, VK_LEFT, 1, 0},   {1, 0, VK_RIGHT, 1, 1},  {1, 2, VK_RIGHT, 1, 2},
        {1, 1, VK_UP, 1, 1},     {2, 1, VK_UP, 1, 1},     {31, 1, VK_DOWN, 32, 1},
        {32, 1, VK_DOWN, 32, 1}, {5, 2, VK_LEFT, 5, 1},
    };
    std::vector<std::string> wrong;
    bool otherKeyTaken = true;
    RunOnPage(
        alarms, kOptionsPage,
        [&](CPropertySheet& sheet, HWND page)
        {
            CGridControl& grid = GridOf(page);
            grid.SetFocus();
            for (const auto& c : cases)
            {
                grid.SetRow(c.row);
                grid.SetCol(c.col);
                MSG key = {grid.GetSafeHwnd(), WM_KEYDOWN, c.key, 1, 0, {0, 0}};
                const bool taken = sheet.PreTranslateMessage(&key) != FALSE;
                if (!taken || grid.GetRow() != c.movedRow || grid.GetCol() != c.movedCol)
                    wrong.push_back(std::to_string(c.row) + "," + std::to_string(c.col) + " key " +
                                    std::to_string(c.key) + " -> " + std::to_string(grid.GetRow()) + "," +
                                    std::to_string(grid.GetCol()) + (taken ? "" : " not taken"));
            }
            HWND edit = ::GetDlgItem(page, IDC_ALOPT_X);
            ::SetFocus(edit);
            MSG key = {edit, WM_KEYDOWN, VK_DOWN, 1, 0, {0, 0}};
            otherKeyTaken = sheet.PreTranslateMessage(&key) != FALSE;
        },
        IDCANCEL);
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    EXPECT_FALSE(otherKeyTaken) << "the grid's keys only";
}

TEST(AlarmListOptionSteps, LabelsAndConsecutiveNumbers)
{
    EXPECT_EQ(std::string(CAlarmListDisplayOptionPPage::RowLabel(2, 15)), "2-15");
    EXPECT_EQ(CAlarmListDisplayOptionPPage::ConsecutiveNumbers(2998, 5, 3000),
              (std::vector<int>{2998, 2999, 3000, 3000, 3000}));
    EXPECT_EQ(CAlarmListDisplayOptionPPage::ConsecutiveNumbers(7, 2, 3000), (std::vector<int>{7, 8}));
    EXPECT_TRUE(CAlarmListDisplayOptionPPage::ConsecutiveNumbers(1, 0, 3000).empty());
}

// The project's screens of one kind (number to name), the screens the page asked to make (creation mode
// and number) and the renames; the value entry (code 51) answers the typed text.
struct ScreenProject
{
    std::map<int, std::string> screens;
    std::vector<std::pair<WPARAM, LPARAM>> created;
    std::vector<std::pair<WPARAM, std::string>> renamed;
    std::string typed;

    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PM_FIND_SCREEN)
            return screens.count(static_cast<int>(wParam)) != 0 ? 100 + static_cast<LRESULT>(wParam) : 0;
        if (message == WM_PM_GET_SCREEN_RECORD)
        {
            reinterpret_cast<ScreenFileRequest*>(lParam)->ScreenName() = screens[static_cast<int>(wParam) - 100].c_str();
            return 1;
        }
        if (message == WM_PM_NEW_SCREEN)
        {
            created.emplace_back(wParam, lParam);
            screens[static_cast<int>(lParam)] = "New " + std::to_string(lParam);
            return 1;
        }
        if (message == WM_PM_SET_SCREEN_NAME)
            renamed.emplace_back(wParam, static_cast<const char*>(*reinterpret_cast<CString*>(lParam)));
        return 0;
    }
    LRESULT AnswerEntry(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_VALUE_ENTRY)
            return 0;
        reinterpret_cast<TextEntryRecord*>(lParam)->m_Value = typed.c_str();
        return 1;
    }
};

void DoubleClickCell(HWND page, long row, long col)
{
    CGridControl& grid = GridOf(page);
    grid.SetRow(row);
    grid.SetCol(col);
    NMHDR header = {::GetDlgItem(page, IDC_ALOPT_GRID), IDC_ALOPT_GRID, NM_DBLCLK};
    ::SendMessageA(page, WM_NOTIFY, IDC_ALOPT_GRID, reinterpret_cast<LPARAM>(&header));
}

// A number whose screen is missing is offered for creation (message 5008 for a base screen, UI text
// 5051 for a popup): Yes makes it through the screen list's creation mode of the kind and shows its
// name; No stops a consecutive fill there, while one row keeps the number without a name.
TEST_F(AlarmListOptionPageTest, AMissingScreenIsOfferedForCreationAndADeclinedOneStopsTheFill)
{
    struct Case
    {
        uint32_t screenMode;
        bool oneRow;
        int answer;
        const char* firstNumber;
        const char* firstName;
        const char* secondNumber;
        WPARAM createdMode;
        std::string question;
    } cases[] = {
        {2, true, IDYES, "7", "New 7", "", 4, UiTextOf(TXT_UI_ALARM_LIST_CREATE_POPUP)},
        {1, true, IDYES, "7", "New 7", "", 5, MessageTextOf(TXT_MSG_ALARM_LIST_CREATE_BASE_SCREEN)},
        {2, true, IDNO, "7", "", "", 0, UiTextOf(TXT_UI_ALARM_LIST_CREATE_POPUP)},
        {2, false, IDNO, "", "", "", 0, UiTextOf(TXT_UI_ALARM_LIST_CREATE_POPUP)},
    };
    for (const Case& c : cases)
    {
        ScreenProject project;
        project.typed = "7";
        m_project.SetScript([&project](UINT m, WPARAM w, LPARAM l) { return project.Answer(m, w, l); });
        RecordingWindow loader;
        loader.SetScript([&project](UINT m, WPARAM w, LPARAM l) { return project.AnswerEntry(m, w, l); });
        RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
        AlarmListDisplayRecord alarms = Detailed();
        alarms.m_ScreenMode = c.screenMode;
        std::string first, name, second;
        const size_t boxesBefore = m_boxes.Count();
        m_boxes.Queue(c.answer);
        RunOnPage(
            alarms, kOptionsPage,
            [&](CPropertySheet&, HWND page)
            {
                Click(page, c.oneRow ? IDC_ALOPT_ONE_ROW : IDC_ALOPT_CONSECUTIVE);
                DoubleClickCell(page, 1, 1);
                first = GridOf(page).GetTextMatrix(1, 1);
                name = GridOf(page).GetTextMatrix(1, 2);
                second = GridOf(page).GetTextMatrix(2, 1);
            },
            IDCANCEL);
        EXPECT_EQ(first, c.firstNumber) << c.screenMode << c.oneRow << c.answer;
        EXPECT_EQ(name, c.firstName) << c.screenMode << c.oneRow << c.answer;
        if (c.oneRow)
        {
            EXPECT_EQ(second, c.secondNumber);
        }
        ASSERT_GT(m_boxes.Count(), boxesBefore);
        EXPECT_EQ(m_boxes.Boxes()[boxesBefore].text, c.question);
        if (c.createdMode != 0)
            EXPECT_EQ(project.created, (std::vector<std::pair<WPARAM, LPARAM>>{{c.createdMode, 7}}));
        else
            EXPECT_TRUE(project.created.empty());
    }
}

// The name cell of a row with a number renames that screen through the screen list.
TEST_F(AlarmListOptionPageTest, TheNameCellRenamesTheRowsScreen)
{
    ScreenProject project;
    project.screens[12] = "Pumps";
    project.typed = "Tanks";
    m_project.SetScript([&project](UINT m, WPARAM w, LPARAM l) { return project.Answer(m, w, l); });
    RecordingWindow loader;
    loader.SetScript([&project](UINT m, WPARAM w, LPARAM l) { return project.AnswerEntry(m, w, l); });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    AlarmListDisplayRecord alarms = Detailed();
    alarms.m_Values.Add(12);
    std::string shown, emptyRow;
    RunOnPage(
        alarms, kOptionsPage,
        [&](CPropertySheet&, HWND page)
        {
            DoubleClickCell(page, 1, 2);
            shown = GridOf(page).GetTextMatrix(1, 2);
            DoubleClickCell(page, 2, 2); // no number: nothing to rename
            emptyRow = GridOf(page).GetTextMatrix(2, 2);
        },
        IDCANCEL);
    EXPECT_EQ(shown, "Tanks");
    EXPECT_EQ(emptyRow, "");
    EXPECT_EQ(project.renamed, (std::vector<std::pair<WPARAM, std::string>>{{112, "Tanks"}}));
}
} // namespace AlarmListOptionPageTests
