// The older series' memory allocation (code 121) through the installed "Lobi\LobiDlg.dll": the three
// numbers on the Seva dialog's template with its other controls hidden, the free amount in bytes or in
// records, the spins and the defaults, and OK with its checks in order, its updates and its refusals.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "DialogSeries.h"
#include "InstallationFolder.h"
#include "InstalledManagers.h"
#include "LogSettings/COlderMemoryAllocationDlg.h"
#include "LogSettings/LogMemoryRules.h"
#include "MemoryAllocationFixture.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace OlderMemoryAllocationDialogTests
{
// 100 alarm records, LK 1024 bits, LKR 1024 words; the logs of the sizes given are in use, two more
// are off.
ProjectSettingsBundle Bundle(std::initializer_list<uint32_t> sizesInUse = {10})
{
    ProjectSettingsBundle bundle;
    bundle.m_CellTable.m_AlarmLogEntryCount = 100;
    bundle.m_Settings.m_LinkAreaSizes = {1024, 1024};
    LogSettingsTable& logs = bundle.m_LoggingSettings;
    logs.m_EntryCount = static_cast<uint32_t>(sizesInUse.size() + 2);
    logs.m_Entries.SetSize(static_cast<int>(logs.m_EntryCount));
    int i = 0;
    for (uint32_t size : sizesInUse)
    {
        logs.m_Entries[i].m_LoggingCode = 0;
        logs.m_Entries[i++].m_ItemCount = size;
    }
    for (; i < static_cast<int>(logs.m_EntryCount); ++i)
        logs.m_Entries[i].m_ItemCount = 500; // off: not counted
    return bundle;
}

TEST(OlderMemoryAllocationArithmeticTest, TheFreeAmountAndTheCapacityFollowTheWordsInUse)
{
    EXPECT_EQ(LogMemoryRules::FreeBytes(0, 1024, 1024), 16384);
    EXPECT_EQ(LogMemoryRules::FreeBytes(0, 1025, 1024), 16382) << "LK rounds up to 16 bits";
    const struct
    {
        int32_t records, lk, lkr;
        bool fits;
    } cases[] = {
        {1024, 8192, 1024, false}, // 2 x 9728 = 19456
        {1024, 1024, 1024, true},  // 2 x 9280 = 18560
        {1024, 1024, 1025, false}, // 18562
        {0, 8192, 8192, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COlderMemoryAllocationDlg::Fits(c.records, c.lk, c.lkr), c.fits)
            << c.records << " " << c.lk << " " << c.lkr;
    // The text: empty with no log in use; in records of 2 x (sizes + 3 per log) where the record says so.
    EXPECT_EQ(std::string(COlderMemoryAllocationDlg::FreeText(Bundle(), 0, 1024, 1024)), "16384");
    EXPECT_EQ(std::string(COlderMemoryAllocationDlg::FreeText(Bundle({}), 0, 1024, 1024)), "");
    EXPECT_EQ(std::string(COlderMemoryAllocationDlg::FreeText(Bundle({0}), 0, 1024, 1024)), "");
    ProjectSettingsBundle inRecords = Bundle({10, 20});
    inRecords.m_LoggingSettings.m_MemoryOption = 1;
    EXPECT_EQ(std::string(COlderMemoryAllocationDlg::FreeText(inRecords, 0, 1024, 1024)), "227") << "16384 / 72";
    // A count past the list reads the entries the list holds.
    ProjectSettingsBundle damaged = Bundle();
    damaged.m_LoggingSettings.m_EntryCount = 400;
    EXPECT_EQ(std::string(COlderMemoryAllocationDlg::FreeText(damaged, 0, 1024, 1024)), "16384");
}

class OlderMemoryAllocationDialogTest : public MemoryAllocationFixture
{
protected:
    // The Lobi device manager: its requests under the series' numbers.
    OlderMemoryAllocationDialogTest() : MemoryAllocationFixture(LobiDialogSeries().deviceManagerMessages) {}

    int RunOlder(ProjectSettingsBundle& bundle)
    {
        return RunInSeries(LobiDialogSeries().library, DLG_MEMORY_ALLOCATION, &bundle);
    }
    // By the control's own style: the dialog itself may not be shown yet.
    static bool Shown(HWND dialog, int control)
    {
        return (::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    static LRESULT Arrow(HWND dialog, int spin, int delta)
    {
        NMUPDOWN notice = {};
        notice.hdr.hwndFrom = ::GetDlgItem(dialog, spin);
        notice.hdr.idFrom = static_cast<UINT_PTR>(spin);
        notice.hdr.code = UDN_DELTAPOS;
        notice.iDelta = delta;
        return ::SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&notice));
    }
};

// The three numbers and the free bytes; the Seva build's operation log, samples and bar are hidden, and
// the free amount's caption follows the record's unit.
TEST_F(OlderMemoryAllocationDialogTest, OpensOnTheThreeNumbersAndTheFreeAmount)
{
    for (bool inRecords : {false, true})
    {
        ProjectSettingsBundle bundle = Bundle();
        bundle.m_LoggingSettings.m_MemoryOption = inRecords ? 1 : 0;
        std::string records, lk, lkr, free;
        bool sevaControlsShown = true, bytesCaption = false, recordsCaption = false;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                records = Text(window, IDC_MEM_ALARM_LOG);
                lk = Text(window, IDC_MEM_LK_SIZE);
                lkr = Text(window, IDC_MEM_LKR_SIZE);
                free = Text(window, IDC_MEM_FREE);
                sevaControlsShown = Shown(window, IDC_MEM_OPERATION_LOG) || Shown(window, IDC_MEM_SAMPLES) ||
                                    Shown(window, IDC_MEM_BAR) || Shown(window, IDC_MEM_OPERATION_LOG_CAPTION) ||
                                    Shown(window, IDC_MEM_SAMPLES_CAPTION);
                bytesCaption = Shown(window, IDC_MEM_FREE_BYTES_CAPTION) && Shown(window, IDC_MEM_FREE_BYTES_UNIT);
                recordsCaption = Shown(window, IDC_MEM_FREE_RECORDS_CAPTION);
                Click(window, IDCANCEL);
            });
        EXPECT_EQ(RunOlder(bundle), IDCANCEL);
        EXPECT_EQ(records, "100");
        EXPECT_EQ(lk, "1024");
        EXPECT_EQ(lkr, "1024");
        // 2 x (9280 - 800 - 64 - 1024) = 14784; in records of 2 x (10 + 3)
        EXPECT_EQ(free, inRecords ? "568" : "14784");
        EXPECT_FALSE(sevaControlsShown);
        EXPECT_EQ(bytesCaption, !inRecords);
        EXPECT_EQ(recordsCaption, inRecords);
    }
}

// A spin steps by one within its range and keeps its own step back; the free amount follows; button 3
// puts 1024 into all three.
TEST_F(OlderMemoryAllocationDialogTest, SpinsStepWithinTheRangeAndTheDefaultsAreAll1024)
{
    ProjectSettingsBundle bundle = Bundle();
    std::string lkBelow, recordsUp, freeAfterStep, defaults[3];
    LRESULT kept = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            kept = Arrow(window, IDC_MEM_LK_SIZE_SPIN, -1);
            lkBelow = Text(window, IDC_MEM_LK_SIZE);
            Arrow(window, IDC_MEM_ALARM_LOG_SPIN, 1);
            recordsUp = Text(window, IDC_MEM_ALARM_LOG);
            freeAfterStep = Text(window, IDC_MEM_FREE);
            Press(window, IDC_MEM_DEFAULTS);
            defaults[0] = Text(window, IDC_MEM_ALARM_LOG);
            defaults[1] = Text(window, IDC_MEM_LK_SIZE);
            defaults[2] = Text(window, IDC_MEM_LKR_SIZE);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(RunOlder(bundle), IDCANCEL);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(lkBelow, "1024");
    EXPECT_EQ(recordsUp, "101");
    EXPECT_EQ(freeAfterStep, "14768");
    EXPECT_EQ(defaults[0], "1024");
    EXPECT_EQ(defaults[1], "1024");
    EXPECT_EQ(defaults[2], "1024");
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 100) << "Cancel writes nothing";
}

// OK writes the alarm records into both counts and the link areas, checks the areas under the Lobi
// numbers and hands the sizes and the record on.
TEST_F(OlderMemoryAllocationDialogTest, OkWritesTheNumbersAndHandsThemOn)
{
    ProjectSettingsBundle bundle = Bundle();
    m_driver.Queue(DialogDriver::FillAndPress(
        {{IDC_MEM_ALARM_LOG, "200"}, {IDC_MEM_LK_SIZE, "4096"}, {IDC_MEM_LKR_SIZE, "2000"}}, IDOK));
    ASSERT_EQ(RunOlder(bundle), IDOK);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 200);
    EXPECT_EQ(bundle.m_LoggingSettings.m_AlarmLogEntryCount, 200);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 4096);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[1], 2000);
    EXPECT_EQ(m_devices.Count(1158), 2) << "the Lobi link-area check";
    EXPECT_EQ(m_sizes.m_LinkSize, 4096);
    EXPECT_EQ(m_sizes.m_LinkRelaySize, 2000);
    EXPECT_EQ(m_projectManager.Count(WM_PM_UPDATE_PANEL_SETTINGS), 1);
    EXPECT_EQ(m_notified, reinterpret_cast<LPARAM>(&bundle));
}

// Each check in its order: its message, the focus on its edit, the dialog open and the record as it
// was; a project or device manager that does not take the allocation keeps the dialog open too.
TEST_F(OlderMemoryAllocationDialogTest, ARefusedOkShowsItsMessageAndWritesNothing)
{
    const struct
    {
        const char* records;
        const char* lk;
        const char* lkr;
        LRESULT lkAnswer, lkrAnswer, panel, sizes;
        std::string message;
        int focus; // 0: not checked
    } cases[] = {
        {"", "1024", "1024", 1, 1, 1, 1, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 0, 1024), IDC_MEM_ALARM_LOG},
        {"1025", "1024", "1024", 1, 1, 1, 1, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 0, 1024), IDC_MEM_ALARM_LOG},
        {"0", "1023", "1024", 1, 1, 1, 1, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 1024, 8192), IDC_MEM_LK_SIZE},
        {"0", "1024", "8193", 1, 1, 1, 1, RangeMessage(TXT_MSG_VALUE_RANGE_FORMAT, 1024, 8192), IDC_MEM_LKR_SIZE},
        {"1024", "8192", "1024", 1, 1, 1, 1, Msg(TXT_MSG_DATA_MEMORY_FULL), IDC_MEM_LK_SIZE},
        {"0", "1024", "1024", 0, 1, 1, 1, Msg(TXT_MSG_LK_AREA_IN_USE), IDC_MEM_LK_SIZE},
        {"0", "1024", "1024", 1, 0, 1, 1, Msg(TXT_MSG_LKR_AREA_IN_USE), IDC_MEM_LKR_SIZE},
        {"0", "1024", "1024", 1, 1, 0, 1, Msg(TXT_MSG_ALLOCATION_NOT_TAKEN), 0},
        {"0", "1024", "1024", 1, 1, 1, 0, Msg(TXT_MSG_ALLOCATION_NOT_TAKEN), 0},
    };
    for (const auto& c : cases)
    {
        m_areaAnswer[0] = c.lkAnswer;
        m_areaAnswer[1] = c.lkrAnswer;
        m_panelAnswer = c.panel;
        m_sizesAnswer = c.sizes;
        m_notified = 0;
        ProjectSettingsBundle bundle = Bundle();
        bool focused = false;
        size_t boxesBefore = 0;
        const int refused = m_driver.Refused();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                DialogDriver::SetControlText(window, IDC_MEM_ALARM_LOG, c.records);
                DialogDriver::SetControlText(window, IDC_MEM_LK_SIZE, c.lk);
                DialogDriver::SetControlText(window, IDC_MEM_LKR_SIZE, c.lkr);
                boxesBefore = m_boxes.Count();
                Press(window, IDOK);
                focused = c.focus == 0 || ::GetFocus() == ::GetDlgItem(window, c.focus);
            });
        const std::string where = std::string(c.records) + " " + c.lk + " " + c.lkr + ": " + c.message;
        EXPECT_EQ(RunOlder(bundle), IDCANCEL) << where;
        EXPECT_EQ(m_driver.Refused(), refused + 1) << where << ": still open after OK";
        EXPECT_TRUE(focused) << where;
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << where;
        EXPECT_EQ(m_boxes.Last().text, c.message) << where;
        EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 100) << where;
        EXPECT_EQ(bundle.m_LoggingSettings.m_AlarmLogEntryCount, 0) << where;
        EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 1024) << where;
        EXPECT_EQ(m_notified, 0) << where;
    }
}

// The link-area checks answered by the installed "Lobi\LobiDeviceManager.dll" on a definition file
// whose link areas (LK words, LKR bits) reach 9999: an area's size is refused while a used address
// of it lies at or past the new size, and taken once the size holds it.
class OlderMemoryAllocationRealDevicesTest : public OlderMemoryAllocationDialogTest
{
protected:
    void SetUp() override
    {
        OlderMemoryAllocationDialogTest::SetUp();
        m_definitions.Write("Links.def", "[PLCDEVICE]\n"
                                         "1=Link, LK, 70, WORD, RW, RW, RW, 4, 0, 9999, 0, 0, 0, 0, 0, 0, 10, 1\n"
                                         "2=Link relay area, LKR, 71, BIT, RW, RW, RW, 4, 0, 9999, 0, 0, 0, 0, 0, 0, 10, 1\n");
        ASSERT_TRUE(m_managers.UseDeviceManager("Lobi\\LobiDeviceManager.dll", m_hub.Handle(),
                                                m_definitions.File("Links.def").c_str()));
    }
    void TearDown() override
    {
        m_managers.FreeAll();
        OlderMemoryAllocationDialogTest::TearDown();
    }
    // The address registered with one use, as a project copy registers it.
    static void Use(const char* text)
    {
        CString typed = text;
        AddressTextRequest parsed;
        parsed.m_AddressText = typed;
        ASSERT_NE(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&typed),
                             reinterpret_cast<LPARAM>(&parsed)),
                  0)
            << text;
        AddressHandle handle = 0;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&parsed.m_Address),
                   reinterpret_cast<LPARAM>(&handle));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
        ASSERT_NE(handle, 0u) << text;
        ReferenceUse use{1, 1, 0, 0};
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&use));
    }

    InstalledManagers m_managers{*s_process};
    TempFolder m_definitions;
};

TEST_F(OlderMemoryAllocationRealDevicesTest, ASizeBelowAUsedLinkAddressIsRefusedByTheDeviceManager)
{
    Use("LK 1500");
    Use("LKR 3000");
    const struct
    {
        const char* lk;
        const char* lkr;
        int result;
        int message; // 0: none
    } cases[] = {
        {"1024", "4096", IDCANCEL, TXT_MSG_LK_AREA_IN_USE},
        {"2048", "2048", IDCANCEL, TXT_MSG_LKR_AREA_IN_USE},
        {"1501", "3001", IDOK, 0},
    };
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle = Bundle();
        const size_t boxes = m_boxes.Count();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                DialogDriver::SetControlText(window, IDC_MEM_ALARM_LOG, "0");
                DialogDriver::SetControlText(window, IDC_MEM_LK_SIZE, c.lk);
                DialogDriver::SetControlText(window, IDC_MEM_LKR_SIZE, c.lkr);
                Press(window, IDOK);
            });
        const std::string where = std::string(c.lk) + " " + c.lkr;
        EXPECT_EQ(RunOlder(bundle), c.result) << where;
        if (c.message == 0)
        {
            EXPECT_EQ(m_boxes.Count(), boxes) << where;
            EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 1501) << where;
            EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[1], 3001) << where;
        }
        else
        {
            ASSERT_EQ(m_boxes.Count(), boxes + 1) << where;
            EXPECT_EQ(m_boxes.Last().text, Msg(c.message)) << where;
            EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 1024) << where << ": the record as it came";
        }
    }
}
} // namespace OlderMemoryAllocationDialogTests
