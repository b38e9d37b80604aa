// The alarm log display's Log page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the grid it opens with, its editors driven by double clicks and keys through the sheet, what OK and
// Apply write, the titles from messages, the stored column widths, the refused widths and the editor
// still open when OK is pressed.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "InstallationFolder.h"
#include "TempFolder.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"

namespace AlarmLogLogPageTests
{
constexpr char kLogPage[] = "CAlarmLogDisplayLogPPage";

// Drives the page with the messages a user's mouse and keyboard would cause and reads results back
// from the grid's cells and the record. Grid column c shows record entry 3, 0, 1, 2 for c = 1, 2,
// 3, 4, so an edit in grid column 2 is expected in m_Columns[0]. Rows are title, width, date
// format and time format; the width is held in m_Kind and the date format in m_Width.
class AlarmLogLogPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        // The base runs first because the lines below change the default answer and the hub script
        // of objects that belong to it.
        PartSheetPageFixture::SetUp();
        // A message box raised by a refused input is answered with OK, so a test can inspect it
        // afterwards in m_boxes.
        m_boxes.SetDefaultAnswer(IDOK);
        // Windows 98: titles are typed in the page's own edit
        m_hub.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Only the system version is answered here; every other hub request falls through to
            // the fixture's AnswerHub. The converter test sets its own script with another
            // version.
            if (message == WM_HUB_GET_OS_VERSION)
            {
                *reinterpret_cast<int32_t*>(lParam) = 3;
                return 1;
            }
            return AnswerHub(message, wParam, lParam);
        });
        m_messages.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Numbers 1 to 100 have a two-line text. The tests expect just "Message 1" or "Message
            // 42" in a title cell, so the second line shows that the page cuts the text at the
            // line break.
            if (message == WM_MSGM_GET_MESSAGE && wParam >= 1 && wParam <= 100)
            {
                auto* text = reinterpret_cast<TextFontRecord*>(lParam);
                text->m_Text.Format("Message %d\r\nsecond line", static_cast<int>(wParam));
                return 1;
            }
            // The browser request is answered at once with number 42, as if the user had picked
            // it. The page then fetches text 42 through the branch above, which is why 42 has to
            // lie within 1..100.
            if (message == WM_MSGM_EDIT_MESSAGE)
            {
                reinterpret_cast<ConditionTextRecord*>(lParam)->m_MessageNumber = 42;
                return MSGM_BROWSER_CHOSEN;
            }
            return 0;
        });
        // The page reaches the message manager through this slot, so the window has to be
        // registered before a sheet opens.
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
    }

    static HWND Grid(HWND page) { return ::GetDlgItem(page, IDC_ALOG_GRID); }
    static std::string Cell(HWND page, int row, int column) { return ListCellText(page, IDC_ALOG_GRID, row, column); }
    // Columns 1 to 4 only: for column 0, LVIR_BOUNDS yields the rectangle of the whole row instead
    // of one cell.
    static void DoubleClickCell(HWND page, int row, int column)
    {
        // LVM_GETSUBITEMRECT uses the rectangle for input too: top carries the column index and
        // left the kind of rectangle wanted. Both are overwritten with the cell's coordinates by
        // the call.
        RECT rect = {};
        rect.top = column;
        rect.left = LVIR_BOUNDS;
        ::SendMessageA(Grid(page), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        // Six pixels in from the left edge and halfway down keeps the point inside the cell even
        // when the column is narrow. The four messages sent at this point follow the order Windows
        // produces for a real double click.
        const LPARAM at = MAKELPARAM(rect.left + 6, (rect.top + rect.bottom) / 2);
        ::SendMessageA(Grid(page), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(Grid(page), WM_LBUTTONUP, 0, at);
        ::SendMessageA(Grid(page), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageA(Grid(page), WM_LBUTTONUP, 0, at);
    }
    // A key as the application's loop hands it on: the sheet, then its active page, see it first.
    static void Key(CPropertySheet& sheet, HWND target, UINT key)
    {
        // Only the key-down message is made, and no WM_CHAR follows from it. Text therefore goes
        // in through SetControlText, and this helper serves for Enter and Escape.
        MSG message = {target, WM_KEYDOWN, key, 0, 0, {0, 0}};
        // A true result means the sheet or its page has consumed the key. Sending it on to the
        // control as well would handle the same Enter twice.
        if (!sheet.PreTranslateMessage(&message))
            ::SendMessageA(target, WM_KEYDOWN, key, 0);
    }
    // Replaces the cell's whole text and commits it with Enter. Enter also opens the next cell, so
    // an editor is normally still open when this returns; the caller can go on typing there or
    // double-click elsewhere.
    static void TypeIntoCell(CPropertySheet& sheet, HWND page, int row, int column, const char* text)
    {
        DoubleClickCell(page, row, column);
        DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, text);
        Key(sheet, ::GetDlgItem(page, IDC_ALOG_CELL_EDIT), VK_RETURN);
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE to the page, so the choice takes effect through the
    // Enter that follows. The item is a position in the list, which need not equal the code stored
    // in the record.
    static void ChooseInCell(CPropertySheet& sheet, HWND page, int row, int column, int item)
    {
        DoubleClickCell(page, row, column);
        ::SendDlgItemMessageA(page, IDC_ALOG_CELL_LIST, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        Key(sheet, ::GetDlgItem(page, IDC_ALOG_CELL_LIST), VK_RETURN);
    }
    // The text of a width cell, including its leading blank: 17 gives " 17 " followed by the unit
    // from the resources.
    std::string WidthText(int width) const
    {
        return " " + std::to_string(width) + " " + UiTextOf(TXT_UI_ALOG_WIDTH_UNIT);
    }

    RecordingWindow m_messages;
};

// The grid shows the four columns of entries 3, 0, 1 and 2: titles, widths and formats; the check
// boxes start from the show flags and grey what they hide.
TEST_F(AlarmLogLogPageTest, TheGridOpensWithTheColumnLayoutOfTheRecord)
{
    AlarmLogRecord log;
    // Entry 3 is shown in grid column 1, so this title is expected in row0[1], and entry 0's title
    // in row0[2].
    log.m_Columns[3].m_Title = "When";
    // This is the column's width: row 1 is expected to show 17 with its unit.
    log.m_Columns[3].m_Kind = 17;
    log.m_Columns[3].m_Width = 1;
    log.m_Columns[3].m_TimeFormatCode = 1;
    log.m_Columns[0].m_Title = "What";
    // Entry 1 appears in grid column 3, where date code 4 is the day-month format.
    log.m_Columns[1].m_Width = 4;
    log.m_Columns[2].m_Width = 9; // damaged: no such format
    log.m_ShowColumn3 = 0;
    std::vector<std::string> headers, row0, row1, row2, row3;
    bool column3Box = true;
    RunOnPage(log, kLogPage,
              [&](CPropertySheet&, HWND page) {
                  // Five columns: the leading one with the row captions and an empty header, then
                  // the four of the record.
                  for (int column = 0; column < 5; ++column)
                  {
                      char text[64] = {};
                      LVCOLUMNA item = {};
                      item.mask = LVCF_TEXT;
                      item.pszText = text;
                      item.cchTextMax = sizeof(text);
                      ::SendMessageA(Grid(page), LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
                      headers.emplace_back(text);
                      row0.push_back(Cell(page, 0, column));
                      row1.push_back(Cell(page, 1, column));
                      row2.push_back(Cell(page, 2, column));
                      row3.push_back(Cell(page, 3, column));
                  }
                  column3Box = Checked(page, IDC_ALOG_SHOW_COLUMN_3);
              },
              IDCANCEL);
    EXPECT_EQ(headers, (std::vector<std::string>{"", UiTextOf(TXT_UI_ALOG_HEADER_ALARM_TIME), UiTextOf(TXT_UI_COLUMN_MESSAGE),
                                                 UiTextOf(TXT_UI_ALOG_HEADER_RECOVERY_TIME), UiTextOf(TXT_UI_ALOG_HEADER_CHECK_TIME)}));
    EXPECT_EQ(row0[0], UiTextOf(TXT_UI_ALOG_ROW_TITLE));
    EXPECT_EQ(row0[1], "When");
    EXPECT_EQ(row0[2], "What");
    EXPECT_EQ(row1[1], WidthText(17));
    // Entry 0 was given no width above, so 11 is the record's own default.
    EXPECT_EQ(row1[2], WidthText(11));
    EXPECT_EQ(row2[1], UiTextOf(TXT_UI_ALOG_DATE_MDY));
    EXPECT_EQ(row3[1], UiTextOf(TXT_UI_ALOG_TIME_HMS));
    EXPECT_EQ(row2[2], "") << "the message column has no formats";
    EXPECT_EQ(row2[3], UiTextOf(TXT_UI_ALOG_DATE_DM));
    EXPECT_EQ(row2[4], "") << "a format outside the table shows an empty cell";
    EXPECT_FALSE(column3Box);
}

// Enter commits a cell and opens the next one, down a column and on to the next column's title; the
// list editor's choice recomputes the width the formats need. OK writes every column back.
TEST_F(AlarmLogLogPageTest, EditedCellsReachTheRecordOnOk)
{
    AlarmLogRecord log;
    std::string widthAfterChoice;
    std::vector<int> openAfter;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet& sheet, HWND page) {
                            // Enter on the title in row 0 moves on to the width in row 1 of the
                            // same column, so the text set next goes into the width cell without
                            // another double click.
                            TypeIntoCell(sheet, page, 0, 1, "Raised");
                            openAfter.push_back(Shown(page, IDC_ALOG_CELL_EDIT) ? 1 : 0); // width row open
                            // A width with blanks and a stray letter is accepted and Enter still
                            // moves on to the date row. The value does not survive: the date
                            // choice that follows recomputes this column's width.
                            DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, " 30 x");
                            Key(sheet, ::GetDlgItem(page, IDC_ALOG_CELL_EDIT), VK_RETURN);
                            openAfter.push_back(Shown(page, IDC_ALOG_CELL_LIST) ? 1 : 0); // date row open
                            ::SendDlgItemMessageA(page, IDC_ALOG_CELL_LIST, CB_SETCURSEL, 2, 0);
                            Key(sheet, ::GetDlgItem(page, IDC_ALOG_CELL_LIST), VK_RETURN);
                            // Without a date the width comes from the time text alone. The cell is
                            // read right after this choice, before the date row is touched.
                            ChooseInCell(sheet, page, 3, 3, 1); // column 3: no date yet, HH:MM:SS
                            widthAfterChoice = Cell(page, 1, 3);
                            ChooseInCell(sheet, page, 2, 3, 2);
                            // The message column has no date or time rows to visit, so Enter on
                            // its width skips them and opens the title of grid column 3.
                            TypeIntoCell(sheet, page, 1, 2, "40");
                            openAfter.push_back(Shown(page, IDC_ALOG_CELL_EDIT) ? 1 : 0); // column 3's title
                            // Escape leaves the title editor before OK is pressed, because an
                            // editor still open at that moment would be committed.
                            Key(sheet, ::GetDlgItem(page, IDC_ALOG_CELL_EDIT), VK_ESCAPE);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(openAfter, (std::vector<int>{1, 1, 1}));
    const std::string time = UiTextOf(TXT_UI_ALOG_TIME_HMS);
    // The expected width is the length of the time text plus one; a text of 8 characters gives 9.
    EXPECT_EQ(widthAfterChoice, WidthText(static_cast<int>(time.size() + 1)))
        << "no date with seconds keeps one more in column 3";
    EXPECT_EQ(std::string(log.m_Columns[3].m_Title), "Raised");
    const std::string dmy = UiTextOf(TXT_UI_ALOG_DATE_DMY), hm = UiTextOf(TXT_UI_ALOG_TIME_HM);
    // Date length plus time length plus one. The time row of this column was never edited, so the
    // hour-minute text comes from the record's default. The 30 typed earlier is gone.
    EXPECT_EQ(log.m_Columns[3].m_Kind, static_cast<uint8_t>(dmy.size() + hm.size() + 1))
        << "the date choice made after the typed width sets the width the formats need";
    EXPECT_EQ(log.m_Columns[3].m_Width, 2u) << "the third date format";
    EXPECT_EQ(log.m_Columns[0].m_Kind, 40);
    // Position and stored code differ here: position 2 is stored as 5, while the same position in
    // grid column 1 is stored as 2. Each column's list needs its own mapping to codes.
    EXPECT_EQ(log.m_Columns[1].m_Width, 5u) << "column 3's list position 2 is 'none'";
    EXPECT_EQ(log.m_Columns[1].m_TimeFormatCode, 1u);
    // Choosing no date leaves the width at the time text plus one, the same value as after the
    // time choice.
    EXPECT_EQ(log.m_Columns[1].m_Kind, static_cast<uint8_t>(time.size() + 1));
}

// A width that does not fit its 8 bits is refused with the bounds, nothing written; an editor still
// open at OK or Apply is committed first, so its edit is not lost.
TEST_F(AlarmLogLogPageTest, AWidthThatDoesNotFitIsRefusedAndAnOpenEditorIsCommitted)
{
    AlarmLogRecord log;
    CString range;
    // The message text is itself a format string with places for the lower and upper bound, so it
    // must be filled in before it can be compared with the box.
    range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 0, 255);
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet&, HWND page) {
                            DoubleClickCell(page, 1, 2);
                            // No Enter follows: the 300 is still in the open editor when OK is
                            // pressed, so the refusal also proves that OK commits the editor
                            // first.
                            DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, "300");
                        },
                        IDOK),
              IDCANCEL);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(range));
    EXPECT_EQ(log.m_Columns[0].m_Kind, 11) << "nothing written";

    bool reopened = false;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet& sheet, HWND page) {
                            DoubleClickCell(page, 1, 2);
                            // 256 is the first value that no longer fits 8 bits, and 255 below is
                            // the last that does. The refused Apply leaves the editor open on the
                            // same cell, so the correction is set without another double click.
                            DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, "256");
                            ApplyNow(sheet);
                            reopened = Shown(page, IDC_ALOG_CELL_EDIT);
                            DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, "255");
                            ApplyNow(sheet);
                            // Grid column 4 belongs to entry 2. Its editor stays open on purpose,
                            // so that the 7 can reach the record only through the commit made by
                            // OK.
                            DoubleClickCell(page, 1, 4);
                            DialogDriver::SetControlText(page, IDC_ALOG_CELL_EDIT, "7");
                        },
                        IDOK),
              IDOK);
    EXPECT_TRUE(reopened) << "the refused cell is open for the correction";
    EXPECT_EQ(log.m_Columns[0].m_Kind, 255);
    EXPECT_EQ(log.m_Columns[2].m_Kind, 7) << "the open editor's text reached the record";
    // Exactly one entry is expected: the Apply with 256 must send nothing, the one with 255 sends
    // update code 169, and closing with OK adds no further request.
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{169})
        << "only the accepted Apply reaches the part";
}

// The message mode: the check box sets every number to 1 and shows the first lines of message 1, title
// cells open no editor, the browser's choice becomes the title, and a number outside 1..32000 stops OK.
TEST_F(AlarmLogLogPageTest, TitlesFromMessagesAreCheckedAndWritten)
{
    AlarmLogRecord log;
    std::string firstTitle, browsedTitle;
    bool titleEditor = true;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet&, HWND page) {
                            // Switching the mode on gives all four columns message number 1, so
                            // the title of grid column 3 can be read before any number is entered.
                            Click(page, IDC_ALOG_TITLE_MESSAGES);
                            firstTitle = Cell(page, 0, 3);
                            DoubleClickCell(page, 0, 3);
                            titleEditor = Shown(page, IDC_ALOG_CELL_EDIT) || Shown(page, IDC_ALOG_CELL_LIST);
                            // The second browse button serves grid column 2, which is entry 0 of
                            // the record.
                            Click(page, IDC_ALOG_MESSAGE_BROWSE_2);
                            browsedTitle = Cell(page, 0, 2);
                            // One above the highest allowed number, and in the last column, while
                            // the columns before it hold valid numbers.
                            DialogDriver::SetControlText(page, IDC_ALOG_MESSAGE_NUMBER_4, "32001");
                        },
                        IDOK),
              IDCANCEL);
    EXPECT_EQ(firstTitle, "Message 1");
    EXPECT_FALSE(titleEditor);
    EXPECT_EQ(browsedTitle, "Message 42");
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));
    // Entry 0 had a valid 42 by then and still keeps 0, so every number has to be checked before
    // the first one is stored.
    EXPECT_EQ(log.m_Columns[0].m_TitleMessageNumber, 0u) << "no column written";

    AlarmLogRecord fresh;
    // The sheet edits the record in place, so the second run starts from a fresh one instead of
    // what the refused run may have left.
    log = fresh;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet&, HWND page) {
                            Click(page, IDC_ALOG_TITLE_MESSAGES);
                            Click(page, IDC_ALOG_MESSAGE_BROWSE_2);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(log.m_TextSource, 1u);
    EXPECT_EQ(log.m_Columns[0].m_TitleMessageNumber, 42u);
    // Entry 3 was not browsed and keeps the 1 that the check box gave it.
    EXPECT_EQ(log.m_Columns[3].m_TitleMessageNumber, 1u);
}

// A hidden column greys, opens no editor and is written hidden; stored widths below 25 and missing
// ones become 60, and OK stores the five widths.
TEST_F(AlarmLogLogPageTest, HiddenColumnsAndStoredWidths)
{
    // Answers the load request with two of the five widths. 10 is below 25 and becomes 60, 80 is
    // kept, and the three missing ones become 60. Other requests, the save among them, just get 1
    // as success.
    RecordingWindow core([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_CORE_LOAD_COLUMN_WIDTHS)
        {
            auto* widths = reinterpret_cast<DWordListRecord*>(lParam);
            widths->m_Values.Add(10);
            widths->m_Values.Add(80);
        }
        return 1;
    });
    RegisterSlot(SLOT_CORE, core.Handle());
    AlarmLogRecord log;
    std::vector<int> widths;
    bool opened = true;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet&, HWND page) {
                            for (int column = 0; column < 5; ++column)
                                widths.push_back(static_cast<int>(
                                    ::SendMessageA(Grid(page), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)));
                            // The box starts checked, as the record shows its columns by default,
                            // so one click hides grid column 3.
                            Click(page, IDC_ALOG_SHOW_COLUMN_3);
                            for (int row = 0; row < 4; ++row)
                            {
                                DoubleClickCell(page, row, 3);
                                opened = opened && (Shown(page, IDC_ALOG_CELL_EDIT) || Shown(page, IDC_ALOG_CELL_LIST));
                            }
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(widths, (std::vector<int>{60, 80, 60, 60, 60}));
    EXPECT_FALSE(opened);
    EXPECT_EQ(log.m_ShowColumn3, 0u);
    EXPECT_EQ(log.m_ShowColumn1, 1u);
    // OK saves the widths in a single request for the whole grid, not one per column.
    ASSERT_EQ(core.Count(WM_CORE_SAVE_COLUMN_WIDTHS), 1);
}

// On a Windows NT-family system a title cell starts the converter with the title; its answer becomes
// the title, and an answer while no conversion of the page runs is not taken.
TEST_F(AlarmLogLogPageTest, TheConverterEditsATitleOnNtSystems)
{
    // Replaces the script from SetUp, whose version keeps titles in the page's own edit.
    m_hub.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_HUB_GET_OS_VERSION)
        {
            *reinterpret_cast<int32_t*>(lParam) = 8;
            return 1;
        }
        return AnswerHub(message, wParam, lParam);
    });
    TempFolder folder;
    // The page asks for the project folder to place the files it exchanges with the converter; the
    // temporary folder keeps them away from real projects. It is captured by reference, so it must
    // outlive this window, as the order of declaration ensures.
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    const std::string answerFile = folder.Write("Answer.txt", "converted");
    // The converter is a separate program and inherits this environment. The variable names the
    // file whose text it returns instead of waiting for a user, so it must be set before the
    // double click starts the program.
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", answerFile.c_str()));
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    AlarmLogRecord log;
    log.m_Columns[3].m_Title = "typed";
    std::string early, converted;
    bool editShown = true;
    EXPECT_EQ(RunOnPage(log, kLogPage,
                        [&](CPropertySheet&, HWND page) {
                            DoubleClickCell(page, 0, 1);
                            editShown = Shown(page, IDC_ALOG_CELL_EDIT);
                            // Both waiting loops share this start, so together they get about 30
                            // seconds. The unsigned subtraction stays right even if the tick count
                            // wraps around.
                            const DWORD start = ::GetTickCount();
                            while (Cell(page, 0, 1) != "converted" && ::GetTickCount() - start < 30000)
                            {
                                // The answer arrives as a message to the page on this thread, so
                                // messages have to be pumped between the sleeps or the cell would
                                // never change.
                                Pump();
                                ::Sleep(20);
                            }
                            converted = Cell(page, 0, 1);
                            // The title can change before the converter has ended. The stray
                            // answer below must arrive when no conversion runs, so the end is
                            // awaited first.
                            while (CTextInputReceiver::IsAnyRunning() && ::GetTickCount() - start < 30000)
                            {
                                Pump();
                                ::Sleep(20);
                            }
                            // The same kind of message as a real answer, sent by hand: 6 bytes are
                            // the five letters and the terminating zero.
                            COPYDATASTRUCT stray = {1, 6, const_cast<char*>("stray")};
                            ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&stray));
                            early = Cell(page, 0, 1);
                        },
                        IDOK),
              IDOK);
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    // The program folder and the environment variable are process-wide, so both are reset for the
    // tests that run later in this process.
    CTextInputReceiver::SetProgramFolder("");
    EXPECT_FALSE(editShown) << "the converter instead of the edit";
    EXPECT_EQ(converted, "converted");
    EXPECT_EQ(early, "converted") << "the stray answer was not taken";
    // The file in the project folder carries the old title to the converter, which shows that the
    // conversion began with the cell's text.
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "typed");
    EXPECT_EQ(std::string(log.m_Columns[3].m_Title), "converted");
}
} // namespace AlarmLogLogPageTests
