// The library's small dialogs through its dispatcher: the grid setup (code 1), the search text (24),
// the character table (32), the line (16) and the device log item (93).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <mbctype.h>

#include <string>

#include "CGridControl.h"
#include "Contracts/DialogLibrary/CharacterTableRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Project/LogSettings.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SmallDialogsFixture.h"
#include "UiText.h"

namespace
{
using SmallDialogsTest = SmallDialogsFixture;

// Reads the pushed look of a button (BST_PUSHED), not its check mark. It suits buttons that the
// dialog keeps pressed to show the current choice.
bool IsPressed(HWND dialog, int button)
{
    return (::SendDlgItemMessageA(dialog, button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}
} // namespace

// Pitches of 2 and 99 are taken on OK, the display choice always ends as 1; 1, 100, -5 and letters
// are refused with the range message and the dialog stays open with the record as it was.
TEST_F(SmallDialogsTest, TheGridSetupTakesPitchesFrom2To99AndAlwaysShowsThePitchGrid)
{
    // The first value goes into the X pitch and the second into the Y pitch. The taken row uses
    // both ends of the range, and the refused rows put the bad value in one edit with 20 in the
    // other, so each edit is tested on its own.
    const struct
    {
        const char* first;
        const char* second;
        bool taken;
    } cases[] = {{"2", "99", true}, {"1", "20", false}, {"20", "100", false}, {"-5", "20", false}, {"ab", "20", false}};
    for (const auto& c : cases)
    {
        GridFrameSettings grid;
        grid.m_GridStyle = 1;
        grid.m_PitchX = 10;
        grid.m_PitchY = 12;
        // Starts at 0 so that the 1 expected after OK can only come from the dialog; after a
        // refusal it must still be 0.
        grid.m_GridKind = 0;
        grid.m_Colour = 0x123456;
        bool displayDisabled = false;
        std::string shownPitch;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            // Both display buttons have to be disabled, since the choice isn't the user's to make.
            displayDisabled = !IsEnabled(window, IDC_GRID_DISPLAY_OFF) && !IsEnabled(window, IDC_GRID_DISPLAY_ON);
            shownPitch = Text(window, IDC_GRID_PITCH_X);
            DialogDriver::SetControlText(window, IDC_GRID_PITCH_X, c.first);
            DialogDriver::SetControlText(window, IDC_GRID_PITCH_Y, c.second);
            Click(window, IDOK);
        });
        // Taken before Run, because the message box of a refused value appears while Run is still
        // going on.
        const size_t boxes = m_boxes.Count();
        const int result = Run(DLG_GRID_SETUP, &grid);
        EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_GRID_SETUP));
        EXPECT_TRUE(displayDisabled);
        EXPECT_EQ(shownPitch, "10");
        if (c.taken)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(grid.m_PitchX, 2);
            EXPECT_EQ(grid.m_PitchY, 99);
            EXPECT_EQ(grid.m_GridKind, 1);
            EXPECT_EQ(grid.m_GridStyle, 1);
            EXPECT_EQ(grid.m_Colour, 0x123456u);
            EXPECT_EQ(m_boxes.Count(), boxes);
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL) << c.first << " " << c.second << ": refused, then cancelled";
            ASSERT_EQ(m_boxes.Count(), boxes + 1);
            // The message names the same range, 2 to 99, whichever of the two edits was wrong.
            EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 2, 99));
            EXPECT_EQ(grid.m_PitchX, 10);
            EXPECT_EQ(grid.m_GridKind, 0);
        }
    }
    EXPECT_EQ(Run(DLG_GRID_SETUP, nullptr), IDCANCEL) << "no record, no dialog";
}

// The search button follows the text; 1133 writes the text and options back, and with keep position
// the rectangle, where the next opening puts the dialog; Cancel changes nothing.
TEST_F(SmallDialogsTest, TheSearchAnswers1133WithTheTextAndOpensAgainWhereItWasLeft)
{
    // The first round shows that the rectangle is ignored without keep position; the second opens
    // the dialog twice on the same record.
    for (int keep : {0, 1})
    {
        SearchTextRecord search;
        search.m_KeepPosition = keep;
        // An arbitrary rectangle, so that the first round can see it was left alone: left must
        // still be 3.
        search.m_WindowRect = {3, 4, 5, 6};
        bool enabledEmpty = true;
        bool enabledTyped = false;
        // The corner is read back from the window after the move, so the later checks compare with
        // where the dialog really was rather than assume 41 and 57.
        RECT left = {};
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            enabledEmpty = IsEnabled(window, IDC_SEARCH_NEXT);
            DialogDriver::SetControlText(window, IDC_SEARCH_TEXT, "pump");
            enabledTyped = IsEnabled(window, IDC_SEARCH_NEXT);
            ::CheckDlgButton(window, IDC_SEARCH_OPTION_2, BST_CHECKED);
            ::SetWindowPos(window, nullptr, 41, 57, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ::GetWindowRect(window, &left);
            Click(window, IDC_SEARCH_NEXT);
        });
        // The search button ends the dialog with its own answer instead of IDOK, so a caller has
        // to compare with kSearchNextAnswer.
        ASSERT_EQ(Run(DLG_SEARCH_TEXT, &search), kSearchNextAnswer);
        EXPECT_FALSE(enabledEmpty);
        EXPECT_TRUE(enabledTyped);
        EXPECT_STREQ(search.m_SearchText, "pump");
        // Only the second box was ticked, so 0 and 1 also prove that the boxes aren't exchanged on
        // the way into the record.
        EXPECT_EQ(search.m_FirstOption, 0);
        EXPECT_EQ(search.m_SecondOption, 1);
        if (keep == 0)
        {
            EXPECT_EQ(search.m_WindowRect.left, 3) << "neither used nor written";
            continue;
        }
        EXPECT_EQ(search.m_WindowRect.left, left.left);
        EXPECT_EQ(search.m_WindowRect.top, left.top);
        // Opened again: where it was left, with the text; Cancel keeps the record.
        RECT reopened = {};
        std::string shown;
        // The same record goes in again and carries both the text and the corner over. Another
        // text is typed before Cancel so that there is something to discard.
        m_driver.Queue([&](CDialog& dialog) {
            ::GetWindowRect(dialog.GetSafeHwnd(), &reopened);
            shown = Text(dialog.GetSafeHwnd(), IDC_SEARCH_TEXT);
            DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_SEARCH_TEXT, "valve");
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_SEARCH_TEXT, &search), IDCANCEL);
        EXPECT_EQ(reopened.left, left.left);
        EXPECT_EQ(reopened.top, left.top);
        EXPECT_EQ(shown, "pump");
        EXPECT_STREQ(search.m_SearchText, "pump");
    }
}

// A 16 by 16 table holds the codes 1 to 256 row by row (256 as code 0); a click puts the cell's
// character at the caret or over the selection; OK waits for the first click and Clear disables it.
TEST_F(SmallDialogsTest, TheCharacterTableComposesTheTextFromClickedCells)
{
    CharacterTableRecord table;
    // This text isn't offered for editing: OK is off at the start and two clicks give just "AB".
    // The record's text is replaced only on OK.
    table.m_Text = "Arial";
    struct Seen
    {
        std::string cell00, cell0f, cell10, cellLast;
        bool okAtStart = true, okAfterClick = false, okAfterClear = true;
        std::string afterClicks, afterReplace, afterDeleteAtEnd;
    } seen;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND gridWindow = ::GetDlgItem(window, IDC_CHARTABLE_GRID);
        // FromHandlePermanent gives back only an object already attached to the window and creates
        // no temporary one. A null here would mean that the control isn't wrapped by the library,
        // and the cast is valid only for a real CGridControl.
        auto* grid = static_cast<CGridControl*>(CWnd::FromHandlePermanent(gridWindow));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetRows(), 16);
        ASSERT_EQ(grid->GetCols(), 16);
        seen.cell00 = static_cast<LPCSTR>(grid->GetTextMatrix(0, 0));
        seen.cell0f = static_cast<LPCSTR>(grid->GetTextMatrix(0, 15));
        // A cell's code is row * 16 + column + 1, so row 4, column 1 gives 4 * 16 + 1 + 1 = 66,
        // which is "B".
        seen.cell10 = static_cast<LPCSTR>(grid->GetTextMatrix(4, 1));
        // The last cell is 15 * 16 + 15 + 1 = 256. One byte can't hold that, so it becomes
        // character 0, which reads as an empty string.
        seen.cellLast = static_cast<LPCSTR>(grid->GetTextMatrix(15, 15));
        seen.okAtStart = IsEnabled(window, IDOK);
        // Turns a cell into a mouse position: the widths of the columns to its left are added up,
        // and 2 pixels move the point inside the cell. The vertical part multiplies by one row
        // height, so it relies on equal rows and on a grid that isn't scrolled. The message is
        // sent, so the text has already changed when the call returns.
        auto clickCell = [&](long row, long col) {
            int x = 2;
            for (long c = 0; c < col; ++c)
                x += grid->GetColWidth(c);
            ::SendMessageA(gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, row * grid->GetRowHeight() + 2));
        };
        clickCell(4, 0); // code 65: "A"
        clickCell(4, 1); // "B"
        seen.okAfterClick = IsEnabled(window, IDOK);
        seen.afterClicks = Text(window, IDC_CHARTABLE_TEXT);
        ::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, EM_SETSEL, 0, 1);
        // Characters 0 to 1 were selected, so the "C" replaces the "A" instead of being inserted
        // before it.
        clickCell(4, 2); // "C" over "A"
        seen.afterReplace = Text(window, IDC_CHARTABLE_TEXT);
        ::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, EM_SETSEL, 2, 2);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHARTABLE_DELETE, BN_CLICKED), 0);
        // The caret was set behind both characters of "CB", where Delete has nothing to take.
        seen.afterDeleteAtEnd = Text(window, IDC_CHARTABLE_TEXT);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHARTABLE_CLEAR, BN_CLICKED), 0);
        seen.okAfterClear = IsEnabled(window, IDOK);
        // Clear switched OK off, so another click is needed before OK can be pressed. Row 3,
        // column 0 is code 3 * 16 + 0 + 1 = 49, the digit "1", and it becomes the whole result.
        clickCell(3, 0); // "1"
        Click(window, IDOK);
    });
    ASSERT_EQ(Run(DLG_CHARACTER_TABLE, &table), IDOK);
    EXPECT_EQ(seen.cell00, std::string(1, '\x01'));
    EXPECT_EQ(seen.cell0f, std::string(1, '\x10'));
    EXPECT_EQ(seen.cell10, "B");
    EXPECT_EQ(seen.cellLast, "") << "code 256 is the character of code 0";
    EXPECT_FALSE(seen.okAtStart);
    EXPECT_TRUE(seen.okAfterClick);
    EXPECT_EQ(seen.afterClicks, "AB");
    EXPECT_EQ(seen.afterReplace, "CB");
    EXPECT_EQ(seen.afterDeleteAtEnd, "CB") << "nothing after the caret";
    EXPECT_FALSE(seen.okAfterClear);
    EXPECT_STREQ(table.m_Text, "1");
}

// Caret positions and Delete count characters, a double-byte character once: in the Seva and an older
// build alike, Delete after the first of two Shift-JIS characters takes the whole second one, and a
// clicked character goes in after the first one with the caret put after it.
TEST_F(SmallDialogsTest, EachBuildsCharacterTableStepsByWholeDoubleByteCharacters)
{
    // The multibyte code page belongs to the whole process, so the old one is kept here and put
    // back at the end of the test.
    const int previousCodePage = _getmbcp();
    // Code page 932 is Shift-JIS, in which a lead byte such as 0x82 forms one character with the
    // byte after it. _setmbcp returns 0 on success; without it the bytes would count as single
    // characters.
    ASSERT_EQ(_setmbcp(932), 0);
    // Both libraries get the same steps and the same expectations, and the library name is added
    // to each failure message.
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        CharacterTableRecord table;
        table.m_FaceName = "Arial";
        std::string afterDelete, afterClick;
        DWORD caret = 0;
        m_driver.Queue([&](CDialog& dialog) {
            // The text set next is five bytes: 82 A0, 82 A2 and "A". The literal is split before
            // the "A" because a hex escape would otherwise swallow it as another digit. Position 2
            // lies exactly between the two double-byte characters.
            HWND window = dialog.GetSafeHwnd();
            ::SetDlgItemTextA(window, IDC_CHARTABLE_TEXT, "\x82\xA0\x82\xA2" "A");
            ::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, EM_SETSEL, 2, 2);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHARTABLE_DELETE, BN_CLICKED), 0);
            // Delete must remove both bytes 82 A2. Taking only one would leave half a character in
            // front of the "A".
            afterDelete = Text(window, IDC_CHARTABLE_TEXT);
            ::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, EM_SETSEL, 2, 2);
            HWND gridWindow = ::GetDlgItem(window, IDC_CHARTABLE_GRID);
            auto* grid = static_cast<CGridControl*>(CWnd::FromHandlePermanent(gridWindow));
            ASSERT_NE(grid, nullptr);
            // Skips the first column and goes 2 pixels into the second. In row 4 that is the cell
            // after code 65.
            const int x = grid->GetColWidth(0) + 2; // code 66: "B"
            ::SendMessageA(gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 4 * grid->GetRowHeight() + 2));
            afterClick = Text(window, IDC_CHARTABLE_TEXT);
            ::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
            // The caret was read just before this, while the edit still existed. EM_GETSEL stores
            // the start of the selection, which is the caret when nothing is selected: 2 bytes of
            // the first character plus 1 for "B" make 3.
            Click(window, IDOK);
        });
        EXPECT_EQ(RunInSeries(library, DLG_CHARACTER_TABLE, &table), IDOK) << library;
        EXPECT_EQ(afterDelete, "\x82\xA0" "A") << library;
        EXPECT_EQ(afterClick, "\x82\xA0" "BA") << library;
        EXPECT_EQ(caret, 3u) << library << ": after the clicked character, in bytes";
        EXPECT_STREQ(table.m_Text, "\x82\xA0" "BA") << library;
    }
    // Put back so that tests running later in the same process don't inherit code page 932.
    _setmbcp(previousCodePage);
}

// A caller that names the face apart from the text: the grid and the edit take m_FaceName, Cancel
// leaves m_Text as it was, OK writes the composed text into m_Text.
TEST_F(SmallDialogsTest, TheCharacterTableTakesAFaceNamedApartFromTheText)
{
    // Both rounds do the same up to the last button, so the difference in m_Text comes from that
    // button alone.
    for (int button : {IDCANCEL, IDOK})
    {
        CharacterTableRecord table;
        table.m_FaceName = "Courier New";
        table.m_Text = "before";
        std::string editFace;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            LOGFONTA font = {};
            // WM_GETFONT hands out the font the edit is using, not a copy, so the test only reads
            // its description and must not delete it.
            auto handle = reinterpret_cast<HFONT>(::SendDlgItemMessageA(window, IDC_CHARTABLE_TEXT, WM_GETFONT, 0, 0));
            ::GetObjectA(handle, sizeof font, &font);
            editFace = font.lfFaceName;
            HWND gridWindow = ::GetDlgItem(window, IDC_CHARTABLE_GRID);
            auto* grid = static_cast<CGridControl*>(CWnd::FromHandlePermanent(gridWindow));
            ::SendMessageA(gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 4 * grid->GetRowHeight() + 2));
            // The click before this hit row 4, column 0, code 65, so Cancel too has a composed "A"
            // to throw away.
            Click(window, button);
        });
        EXPECT_EQ(Run(DLG_CHARACTER_TABLE, &table), button);
        EXPECT_EQ(editFace, "Courier New");
        // OK gives "A" and not "beforeA": the old text is replaced, not continued.
        EXPECT_STREQ(table.m_Text, button == IDOK ? "A" : "before");
    }
}

// On a screen of 320 by 240 (no main window answers): 320 is taken, 321 goes back to the record's
// value with message 53, an empty edit shows message 81 with its range; a dash style makes a wide
// line 1 wide; OK writes the record.
TEST_F(SmallDialogsTest, TheLineKeepsItsPointsOnTheScreenAndDrawsDashesOnlyThin)
{
    // One record serves all three cases. The two refused ones expect it unchanged, so the accepted
    // one, which rewrites it, has to stay last.
    ColouredFigureRecord line;
    line.m_StartPoint = {10, 20};
    line.m_EndPoint = {30, 40};
    // Wider than 1, so the dialog opens with the 5 button pressed and the dashes disabled.
    line.m_LineWidth = 5;
    line.m_LineStyle = 0;
    line.m_LineColour = 0x00FF00;
    // 321 is one past the right edge, 320 and 240 are the furthest values accepted, and the empty
    // edit gets a message of its own.
    const struct
    {
        const char* endX;
        const char* endY;
        int expectedResult;
        int message; // 0: none
    } cases[] = {{"321", "40", IDCANCEL, TXT_MSG_POSITION_OUT_OF_SCREEN},
                 {"", "40", IDCANCEL, TXT_MSG_COORDINATE_EMPTY},
                 {"320", "240", IDOK, 0}};
    for (const auto& c : cases)
    {
        std::string endXAfterOk;
        bool width5Pressed = false;
        bool dashesDisabled = false;
        bool width1Pressed = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            width5Pressed = IsPressed(window, IDC_LINE_WIDTH_5);
            // The button's offset from IDC_LINE_DASH_0 is the style number: offset 2 ends up as
            // m_LineStyle 2.
            dashesDisabled = !IsEnabled(window, IDC_LINE_DASH_0 + 2);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LINE_WIDTH_3, BN_CLICKED), 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LINE_DASH_0 + 2, BN_CLICKED), 0);
            // Width 3 was chosen first and dash 2 after it. The dash must move the pressed look
            // from 3 to 1. Both commands went straight to the dialog, so a disabled button doesn't
            // stop them.
            width1Pressed = IsPressed(window, IDC_LINE_WIDTH_1) && !IsPressed(window, IDC_LINE_WIDTH_3);
            DialogDriver::SetControlText(window, IDC_LINE_END_X, c.endX);
            DialogDriver::SetControlText(window, IDC_LINE_END_Y, c.endY);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // OK was sent and not posted, so it has been fully handled here and the edit shows
            // what the check put into it.
            endXAfterOk = Text(window, IDC_LINE_END_X);
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_LINE_PROPERTIES, &line), c.expectedResult) << c.endX;
        EXPECT_TRUE(width5Pressed);
        EXPECT_TRUE(dashesDisabled) << "a wide line has no dashes";
        EXPECT_TRUE(width1Pressed);
        if (c.message == 0)
        {
            EXPECT_EQ(m_boxes.Count(), boxes);
            EXPECT_EQ(line.m_EndPoint.x, 320);
            EXPECT_EQ(line.m_EndPoint.y, 240);
            EXPECT_EQ(line.m_LineWidth, 1);
            EXPECT_EQ(line.m_LineStyle, 2);
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        // Only the message for an empty edit carries a range, 0 to 320 for X; the other one is
        // compared as it stands in the resources.
        EXPECT_EQ(m_boxes.Last().text, c.message == TXT_MSG_COORDINATE_EMPTY
                                           ? RangeMessage(c.message, 0, 320)
                                           : Msg(c.message));
        if (c.message == TXT_MSG_POSITION_OUT_OF_SCREEN)
        {
            EXPECT_EQ(endXAfterOk, "30") << "the record's value, never a clamped one";
        }
        // The dialog already showed width 1 when OK was refused, yet the record keeps 5. Nothing
        // is written unless all of it is accepted.
        EXPECT_EQ(line.m_EndPoint.x, 30);
        EXPECT_EQ(line.m_LineWidth, 5);
    }
}

// Apply writes the record and shows it on the screen while the dialog stays open.
TEST_F(SmallDialogsTest, TheLinesApplyShowsTheChangeOnTheScreen)
{
    ColouredFigureRecord line;
    line.m_StartPoint = {10, 20};
    line.m_EndPoint = {30, 40};
    ColouredFigureRecord* applied = nullptr;
    // Answers in place of the screen's side and keeps the pointer that comes in lParam. Comparing
    // it with the address of line later proves that the dialog passes the caller's own record and
    // not a copy.
    m_entities.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_SE_APPLY_DIALOG_CHANGES)
            applied = reinterpret_cast<ColouredFigureRecord*>(lParam);
        return 1;
    });
    int appliedX = 0;
    m_driver.Queue([&](CDialog& dialog) {
        DialogDriver::SetControlText(dialog.GetSafeHwnd(), IDC_LINE_START_X, "77");
        ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_LINE_APPLY, BN_CLICKED), 0);
        // Read inside the callback, straight after the sent command, so the 77 was in the record
        // before the dialog closed.
        appliedX = static_cast<int>(line.m_StartPoint.x);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_LINE_PROPERTIES, &line), IDCANCEL);
    EXPECT_EQ(applied, &line);
    EXPECT_EQ(appliedX, 77);
}

// A numbered item needs a number from 1 to 32000, unless the record stands for several items
// (number -1), which keep theirs; the spin stops at both ends; the format follows the list.
TEST_F(SmallDialogsTest, TheLogItemTakesANumberFrom1To32000OrKeepsThoseOfSeveralItems)
{
    // The -1 is stored in an unsigned field, hence the casts. With it an empty edit is accepted
    // and the number stays -1, while the same empty edit on item 5 is refused. 32000 is the last
    // number taken and 32001 the first one refused.
    const struct
    {
        uint32_t number;
        const char* typed;
        int expectedResult;
        uint32_t expectedNumber;
    } cases[] = {{static_cast<uint32_t>(-1), "", IDOK, static_cast<uint32_t>(-1)},
                 {5, "", IDCANCEL, 5},
                 {5, "32001", IDCANCEL, 5},
                 {5, "32000", IDOK, 32000}};
    for (const auto& c : cases)
    {
        LogItemSetting item;
        item.m_NumberedFlag = 1;
        item.m_ItemNumber = c.number;
        item.m_Mode = 148;
        item.m_SourceOptionCopy = 1;
        // A data type of -1 stands for items whose types differ. The list gets an extra entry for
        // it, and OK must not replace it with a real type.
        item.m_ItemDataType = static_cast<uint32_t>(-1);
        int formats = 0;
        int selected = -1;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            formats = static_cast<int>(::SendDlgItemMessageA(window, IDC_LOGITEM_FORMAT, CB_GETCOUNT, 0, 0));
            selected = static_cast<int>(::SendDlgItemMessageA(window, IDC_LOGITEM_FORMAT, CB_GETCURSEL, 0, 0));
            DialogDriver::SetControlText(window, IDC_LOGITEM_NUMBER, c.typed);
            Click(window, IDOK);
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Run(DLG_DEVICE_LOG_ITEM, &item), c.expectedResult) << "typed " << c.typed;
        EXPECT_EQ(formats, 5) << "the second list and the mixed item";
        // With five entries, index 4 is the last one, the mixed item.
        EXPECT_EQ(selected, 4);
        EXPECT_EQ(item.m_ItemNumber, c.expectedNumber);
        // An accepted item keeps its mixed data type. A refused one must have shown the range, and
        // its text is looked up only in that branch because no box is expected otherwise.
        if (c.expectedResult == IDOK)
            EXPECT_EQ(static_cast<int32_t>(item.m_ItemDataType), -1);
        else
            EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 1, 32000));
        EXPECT_EQ(m_boxes.Count(), boxes + (c.expectedResult == IDOK ? 0 : 1));
    }
}

// Starts at the lower end, where one step down must change nothing, and then goes to the upper end
// for one step up.
TEST_F(SmallDialogsTest, TheLogItemsSpinStopsAt1And32000)
{
    LogItemSetting item;
    item.m_NumberedFlag = 1;
    item.m_ItemNumber = 1;
    std::string afterDown;
    std::string afterUp;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        // Builds by hand the notification an up-down control sends when one of its arrows is
        // pressed, so the dialog's handler runs without the mouse. iDelta is the requested step,
        // negative for down.
        auto spin = [window](int delta) {
            NMUPDOWN change = {};
            change.hdr.hwndFrom = ::GetDlgItem(window, IDC_LOGITEM_NUMBER_SPIN);
            change.hdr.idFrom = IDC_LOGITEM_NUMBER_SPIN;
            change.hdr.code = UDN_DELTAPOS;
            change.iDelta = delta;
            ::SendMessageA(window, WM_NOTIFY, IDC_LOGITEM_NUMBER_SPIN, reinterpret_cast<LPARAM>(&change));
        };
        spin(-1);
        afterDown = Text(window, IDC_LOGITEM_NUMBER);
        // The second step has to start from 32000, so the number is put into the edit, from which
        // the handler takes the current value.
        DialogDriver::SetControlText(window, IDC_LOGITEM_NUMBER, "32000");
        spin(1);
        afterUp = Text(window, IDC_LOGITEM_NUMBER);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_DEVICE_LOG_ITEM, &item), IDCANCEL);
    EXPECT_EQ(afterDown, "1");
    EXPECT_EQ(afterUp, "32000");
    // Cancel leaves the record alone, although the edit last showed 32000.
    EXPECT_EQ(item.m_ItemNumber, 1u);
}

// Browse asks the message manager to choose a message from the typed number (1 when empty): a chosen
// message's number is shown, any other answer leaves the edit as it was.
TEST_F(SmallDialogsTest, TheLogItemsBrowseTakesTheMessageTheManagerChose)
{
    // 1138 is the answer for a chosen message; 0 stands for any other.
    for (LRESULT answer : {LRESULT(1138), LRESULT(0)})
    {
        int asked = -1;
        m_messageManager.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            // Other messages to the manager get a plain 0, so only the request to choose a message
            // is recorded.
            if (message != WM_MSGM_EDIT_MESSAGE)
                return 0;
            auto* request = reinterpret_cast<ConditionTextRecord*>(lParam);
            asked = request->m_MessageNumber;
            // The number is filled in for both answers, so the dialog has to go by the answer and
            // not by a changed number.
            request->m_MessageNumber = 2345;
            return answer;
        });
        LogItemSetting item;
        item.m_NumberedFlag = 1;
        // A number of 0 is shown as an empty edit, which is why the request is expected to start
        // from 1.
        item.m_ItemNumber = 0;
        std::string shown;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_LOGITEM_BROWSE, BN_CLICKED), 0);
            shown = Text(window, IDC_LOGITEM_NUMBER);
            // OK is pressed in both rounds. With 2345 in the edit it goes through; with the edit
            // still empty the range check refuses it.
            Click(window, IDOK);
        });
        const int result = Run(DLG_DEVICE_LOG_ITEM, &item);
        EXPECT_EQ(asked, 1) << "an empty number asks from 1";
        if (answer == 1138)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(shown, "2345");
            EXPECT_EQ(item.m_ItemNumber, 2345u);
            EXPECT_TRUE(item.m_ItemName.IsEmpty());
        }
        else
        {
            EXPECT_EQ(shown, "");
            EXPECT_EQ(result, IDCANCEL) << "a numbered item without a number is refused";
        }
    }
}

namespace
{
// Answers the system colour dialog the grid setup opens: sets its red, green and blue fields and
// presses OK, from a timer of the dialogs' thread.
constexpr int kColourRed = 706;
constexpr int kColourGreen = 707;
constexpr int kColourBlue = 708;
// The grid dialog has the same window class as the colour dialog, so the search needs its handle
// to leave it out. It is a global because the callback's only parameter already carries the
// result, and it must be set before the timer starts.
HWND g_gridDialog = nullptr;

// Writes a match through the pointer in found. The class #32770 is shared by all standard dialogs,
// so the red field is what identifies the colour dialog. TRUE keeps the enumeration going, and
// with several matches the last one would stay.
BOOL CALLBACK FindColourDialog(HWND window, LPARAM found)
{
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (window != g_gridDialog && lstrcmpA(className, "#32770") == 0 && ::IsWindowVisible(window) &&
        ::GetDlgItem(window, kColourRed) != nullptr)
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

// Runs from the message loop while the colour dialog is modal. If that dialog isn't visible yet,
// it returns and the next tick tries again.
void CALLBACK AnswerColourDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Stays null unless the enumeration finds a window. Once one is found, the timer is stopped
    // before the fields are filled, so that no later tick can answer a second time.
    HWND colourDialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindColourDialog, reinterpret_cast<LPARAM>(&colourDialog));
    if (colourDialog == nullptr)
        return;
    ::KillTimer(nullptr, timer);
    ::SetDlgItemTextA(colourDialog, kColourRed, "16");
    ::SetDlgItemTextA(colourDialog, kColourGreen, "32");
    ::SetDlgItemTextA(colourDialog, kColourBlue, "48");
    ::SendMessageA(colourDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}
} // namespace

// A colour chosen goes into the record at once, so a cancelled dialog leaves it there while the
// pitches stay as they were.
TEST_F(SmallDialogsTest, TheGridColourGoesIntoTheRecordAsSoonAsItIsChosen)
{
    GridFrameSettings grid;
    grid.m_PitchX = 10;
    grid.m_Colour = 0x123456;
    uint32_t colourWhileOpen = 0;
    m_driver.Queue([&](CDialog& dialog) {
        g_gridDialog = dialog.GetSafeHwnd();
        // Typed only so that Cancel has a pitch to drop: the record must still say 10 at the end.
        DialogDriver::SetControlText(g_gridDialog, IDC_GRID_PITCH_X, "44");
        // A timer without a window gets its id from the system, and that id is needed to stop it.
        // It must be running before the colour button is pressed, because that command doesn't
        // return until the colour dialog has closed.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, AnswerColourDialog);
        ::SendMessageA(g_gridDialog, WM_COMMAND, MAKEWPARAM(IDC_GRID_COLOUR, BN_CLICKED), 0);
        ::KillTimer(nullptr, timer);
        // The timer is stopped once more before this, for the case that its callback never found a
        // dialog; if it was already gone, that call merely fails. The colour is read while the
        // grid dialog is still open.
        colourWhileOpen = grid.m_Colour;
        Click(g_gridDialog, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_GRID_SETUP, &grid), IDCANCEL);
    // RGB puts red in the lowest byte, so 16, 32 and 48 make 0x302010, which differs from the
    // starting 0x123456.
    EXPECT_EQ(colourWhileOpen, static_cast<uint32_t>(RGB(16, 32, 48)));
    EXPECT_EQ(grid.m_Colour, static_cast<uint32_t>(RGB(16, 32, 48)));
    EXPECT_EQ(grid.m_PitchX, 10);
}
