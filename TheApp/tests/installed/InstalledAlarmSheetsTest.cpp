// The alarm list and alarm log display sheets of the installed "Seva\SevaDlg.dll" through the program's
// dialog-library loader, on a project the installed core made: the pages of both views, the screens
// the alarm list's Options page asks the real project manager for within the installed project
// database's highest popup number, and the 20-dot layout number the database hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"
#include "UiText.h"

namespace InstalledAlarmSheetsTests
{
constexpr int kPartSheet = 22;
constexpr UINT kExtraButton = 100;
constexpr int kGridRowHeight = 18;
constexpr WPARAM kPopupScreen = 1;
constexpr int kWordAddressUse = 6;

std::vector<std::string> PageClasses(CPropertySheet& sheet)
{
    std::vector<std::string> names;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        names.emplace_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return names;
}

// A double click into the screen-number column of a grid row, as the mouse sends it.
void DoubleClickNumberCell(HWND page, int row)
{
    HWND grid = ::GetDlgItem(page, IDC_ALOPT_GRID);
    const int column = 150; // inside the number column at the columns' default widths
    const LPARAM point = MAKELPARAM(column, row * kGridRowHeight + kGridRowHeight / 2);
    ::SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessageA(grid, WM_LBUTTONUP, 0, point);
    ::SendMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
}

class InstalledAlarmSheetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record = m_host.NewProjectRecord("Alarms1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    }
    void TearDown() override
    {
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    LRESULT RunPartSheet(PartsRecord& part)
    {
        part.m_EndPoint = CPoint(199, 99);
        return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kPartSheet, reinterpret_cast<LPARAM>(&part));
    }

    // The highest number the number entry takes for a popup: the database's highest of both kinds,
    // as the entry judges numbers by the base screens' limit.
    static int HighestEnterablePopupNumber()
    {
        int32_t popups = 0;
        int32_t bases = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, kPopupScreen, reinterpret_cast<LPARAM>(&popups));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&bases));
        return popups < bases ? popups : bases;
    }

    // The handle the device manager registers the address text under, as the List page's OK does.
    static uint32_t RegisteredWord(const char* text)
    {
        AddressTextRequest request;
        request.m_Usage = kWordAddressUse;
        request.m_AddressText = text;
        uint32_t handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
        return handle;
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

// The Options page is in the sheet exactly in the detailed view, the alarm list's List page exactly
// with its own word list, both before the Comment page; the extra button puts the Options page in and
// OK keeps the detailed view in the record.
TEST_F(InstalledAlarmSheetsTest, BothAlarmSheetsShowThePagesOfTheirViewAndTheExtraButtonAddsTheOptions)
{
    struct Case
    {
        bool log;
        uint32_t detailed;
        std::vector<std::string> pages;
    };
    const std::vector<std::string> listSimple = {"CAlarmListDisplayGeneralPPage", "CAlarmListDisplayViewPPage",
                                                 "CAlarmListDisplayFormatPPage", "CCommonCommentPPage"};
    const std::vector<std::string> listDetailed = {"CAlarmListDisplayGeneralPPage", "CAlarmListDisplayListPPage",
                                                   "CAlarmListDisplayViewPPage",    "CAlarmListDisplayFormatPPage",
                                                   "CAlarmListDisplayOptionPPage",  "CCommonCommentPPage"};
    const std::vector<std::string> logSimple = {"CAlarmLogDisplayGeneralPPage", "CAlarmLogDisplayLogPPage",
                                                "CAlarmLogDisplayViewPPage", "CAlarmLogDisplayFormatPPage",
                                                "CCommonCommentPPage"};
    const std::vector<std::string> logDetailed = {"CAlarmLogDisplayGeneralPPage", "CAlarmLogDisplayLogPPage",
                                                  "CAlarmLogDisplayViewPPage",    "CAlarmLogDisplayFormatPPage",
                                                  "CAlarmLogDisplayOptionPPage",  "CCommonCommentPPage"};
    const Case cases[] = {{false, 0, listSimple}, {false, 1, listDetailed}, {true, 0, logSimple}, {true, 1, logDetailed}};
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms;
        alarms.m_AlarmSource = c.detailed; // the own word list with the detailed view
        AlarmLogRecord log;
        PartsRecord& part = c.log ? static_cast<PartsRecord&>(log) : alarms;
        part.m_CommentFlag = c.detailed;
        std::vector<std::string> shown;
        m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
            shown = PageClasses(sheet);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        RunPartSheet(part);
        EXPECT_EQ(shown, c.pages) << "log " << c.log << " detailed " << c.detailed;
    }

    AlarmLogRecord log;
    std::vector<std::string> afterSwitch;
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton);
        ASSERT_NE(button, nullptr);
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
        afterSwitch = PageClasses(sheet);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(RunPartSheet(log), IDOK);
    EXPECT_EQ(afterSwitch, logDetailed);
    EXPECT_EQ(log.m_CommentFlag, 1u);
}

// Typed at the second last alarm of the word, the highest popup number but one fills the two last rows
// with the database's highest two numbers; the missing popup is offered and, on Yes, handed to the
// project manager, whose screen properties open on that popup's number (this host has no main frame
// to edit a new screen in, so the sheet is cancelled: the fill stops there and nothing is made).
TEST_F(InstalledAlarmSheetsTest, TheOptionsPageAsksTheProjectManagerForTheMissingPopupWithinTheDatabasesNumbers)
{
    const int highest = HighestEnterablePopupNumber();
    ASSERT_GT(highest, 1);
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(highest), kPopupScreen), 0);
    AlarmListDisplayRecord alarms;
    alarms.m_AlarmSource = 1;
    alarms.m_AlarmWordCount = 1;
    alarms.m_CommentFlag = 1;
    alarms.m_ScreenMode = 2; // one popup screen per alarm
    alarms.m_ScreenNoEntryMode = 0;
    FlagTable word;
    word.m_WordAddress = RegisteredWord("D100");
    ASSERT_NE(word.m_WordAddress, 0u);
    alarms.m_FlagTables.Add(word);
    m_boxes.Queue(IDYES);
    m_dialogs.Queue(DialogDriver::FillAndPress({{IDC_VALUE_ENTRY_VALUE, std::to_string(highest - 1)}}, IDOK));
    m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CAlarmListDisplayOptionPPage"));
        HWND page = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
        ::SendMessageA(::GetDlgItem(page, IDC_ALOPT_CONSECUTIVE), BM_CLICK, 0, 0);
        DoubleClickNumberCell(page, 15);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    std::string offeredNumber;
    m_dialogs.QueueSheet([&](CPropertySheet& properties) {
        HWND page = PropSheet_GetCurrentPageHwnd(properties.GetSafeHwnd());
        offeredNumber = DialogDriver::WindowText(::GetDlgItem(page, IDC_SCREEN_NUMBER));
        DialogDriver::PressSheetButton(properties, IDCANCEL);
    });
    EXPECT_EQ(RunPartSheet(alarms), IDOK);
    ASSERT_EQ(m_boxes.Count(), 1u);
    CString question;
    FetchUiText(TXT_UI_ALARM_LIST_CREATE_POPUP, question);
    EXPECT_EQ(m_boxes.Boxes()[0].text, std::string(question));
    EXPECT_EQ(offeredNumber, std::to_string(highest - 1));
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(highest - 1), kPopupScreen), 0);
    ASSERT_EQ(alarms.m_Values.GetSize(), 16);
    EXPECT_EQ(alarms.m_Values[14], 0u) << "a declined screen stops the fill before its row";
    EXPECT_EQ(alarms.m_Values[15], 0u);
}

// The 20-dot layout takes the database's next number: two parts converted one after the other get
// consecutive numbers, each with the snapped row height mode.
TEST_F(InstalledAlarmSheetsTest, TheLayoutConversionTakesTheDatabasesNextNumber)
{
    uint16_t numbers[2] = {};
    for (uint16_t& number : numbers)
    {
        AlarmLogRecord log;
        log.m_CommentFlag = 1;
        m_boxes.Queue(IDYES);
        m_dialogs.QueueSheet([](CPropertySheet& sheet) {
            HWND page = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
            ::SendMessageA(::GetDlgItem(page, IDC_ALOG_DETAIL_9), BM_CLICK, 0, 0);
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
        ASSERT_EQ(RunPartSheet(log), IDOK);
        EXPECT_EQ(log.m_NumberEnabled, 1u);
        EXPECT_EQ(log.m_LineHeightMode, 1u);
        number = log.m_Number;
    }
    EXPECT_GT(numbers[0], 0);
    EXPECT_EQ(numbers[1], numbers[0] + 1);
}
} // namespace InstalledAlarmSheetsTests
