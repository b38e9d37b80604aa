// The log memory allocation (code 121) through the installed library: the numbers shown from the
// bundle, typed and stepped values with their refusals, the defaults, a drag on the bar through the
// dialog's own mouse messages, and OK with its checks, its updates and its notification.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "LogSettings/CMemoryAllocationDlg.h"
#include "DialogSeries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "MemoryAllocationFixture.h"

namespace
{
// alarm log 1000 (20000 bytes), operation log 500 (14000), LKR 2048 (4096), LK 2048 (256): 197168
// bytes free without samples.
ProjectSettingsBundle Bundle(int channelsOn, int wordsEach = 1, int samples = 0)
{
    ProjectSettingsBundle bundle;
    bundle.m_CellTable.m_AlarmLogEntryCount = 1000;
    bundle.m_Settings.m_OperationLogEntryCount = 500;
    bundle.m_Settings.m_LinkAreaSizes = {2048, 2048};
    bundle.m_Settings.m_LogSampleCount = static_cast<uint16_t>(samples);
    LogSettingsTable& channels = bundle.m_LoggingSettings;
    channels.m_EntryCount = 20;
    channels.m_Entries.SetSize(20);
    for (int i = 0; i < 20; ++i)
    {
        channels.m_Entries[i].m_LoggingCode = i < channelsOn ? 0 : 1;
        channels.m_Entries[i].m_ItemCount = static_cast<uint32_t>(wordsEach);
    }
    return bundle;
}

class MemoryAllocationDialogTest : public MemoryAllocationFixture
{
protected:
    // Types into an edit as the user does: focus in, text, focus on to the free-bytes field.
    static void Type(HWND dialog, int edit, const std::string& text)
    {
        ::SetFocus(::GetDlgItem(dialog, edit));
        DialogDriver::SetControlText(dialog, edit, text);
        ::SetFocus(::GetDlgItem(dialog, IDC_MEM_FREE));
    }
    static bool HasFocus(HWND dialog, int control) { return ::GetFocus() == ::GetDlgItem(dialog, control); }
};

TEST(MemoryAllocationArithmeticTest, ASampleCostsSixBytesAChannelAndTwoAWord)
{
    const struct
    {
        int on, words;
        bool twoWordValues;
        int32_t bytes, capacity;
    } cases[] = {
        {0, 1, false, 0, 0},     {1, 1, false, 8, 29165}, // 233344 / 8 = 29168, limited
        {1, 1, true, 10, 23334}, {2, 4, false, 28, 8333}, {20, 64, true, 5240, 44},
    };
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle = Bundle(c.on, c.words);
        for (int i = 0; i < c.on; ++i)
            bundle.m_LoggingSettings.m_Entries[i].m_SourceOption = c.twoWordValues ? 1 : 0;
        const int32_t bytes = CMemoryAllocationDlg::BytesPerSample(bundle.m_LoggingSettings);
        EXPECT_EQ(bytes, c.bytes) << c.on << " channels of " << c.words;
        EXPECT_EQ(CMemoryAllocationDlg::SampleCapacity(bytes), c.capacity)
            << c.on << " channels of " << c.words;
    }
    // A count past the list reads the channels the list holds.
    ProjectSettingsBundle damaged = Bundle(3);
    damaged.m_LoggingSettings.m_EntryCount = 500;
    EXPECT_EQ(CMemoryAllocationDlg::BytesPerSample(damaged.m_LoggingSettings), 24);
    // "LK" bits: two bytes per 16.
    EXPECT_EQ(CMemoryAllocationDlg::BytesOf(CMemoryAllocationDlg::LK_AREA, 1031, 0), 128);
}

// No channel on: the sample count shows 0 and is disabled; the free bytes are the rest.
TEST_F(MemoryAllocationDialogTest, OpensWithTheBundlesNumbersAndTheFreeBytes)
{
    ProjectSettingsBundle bundle = Bundle(0, 1, 300);
    std::string alarm, operation, samples, lkr, lk, free;
    bool samplesEnabled = true, spinEnabled = true;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            alarm = Text(window, IDC_MEM_ALARM_LOG);
            operation = Text(window, IDC_MEM_OPERATION_LOG);
            samples = Text(window, IDC_MEM_SAMPLES);
            lkr = Text(window, IDC_MEM_LKR_SIZE);
            lk = Text(window, IDC_MEM_LK_SIZE);
            free = Text(window, IDC_MEM_FREE);
            samplesEnabled = IsEnabled(window, IDC_MEM_SAMPLES);
            spinEnabled = IsEnabled(window, IDC_MEM_SAMPLES_SPIN);
            Click(window, IDCANCEL);
        });
    EXPECT_EQ(Run(DLG_MEMORY_ALLOCATION, &bundle), IDCANCEL);
    EXPECT_EQ(alarm, "1000");
    EXPECT_EQ(operation, "500");
    EXPECT_EQ(samples, "0");
    EXPECT_EQ(lkr, "2048");
    EXPECT_EQ(lk, "2048");
    EXPECT_EQ(free, "197168");
    EXPECT_FALSE(samplesEnabled);
    EXPECT_FALSE(spinEnabled);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A stored sample count the memory does not hold is cut when the window opens, past the capacity to it
// and to 0 when even that leaves the memory overfull; a box says so (OK stores the cut count, Cancel
// keeps the stored one). A count that fits opens without a word.
TEST_F(MemoryAllocationDialogTest, AStoredSampleCountThatDoesNotFitIsCutWithABox)
{
    ProjectSettingsBundle roomy = Bundle(1, 1, 30000); // 8 bytes a sample: at most 29165, which fit
    roomy.m_CellTable.m_AlarmLogEntryCount = 0;
    roomy.m_Settings.m_OperationLogEntryCount = 0;
    roomy.m_Settings.m_LinkAreaSizes = {1024, 1024};
    const struct
    {
        ProjectSettingsBundle bundle;
        int button;
        int stored; // what the bundle holds after the button
        const char* shown;
    } cases[] = {
        {Bundle(1, 1, 30000), IDOK, 0, "0"}, // 29165 samples take more than the 197168 bytes free
        {Bundle(2, 4, 9000), IDCANCEL, 9000, "0"}, // 28 bytes a sample: at most 8333, overfull
        {roomy, IDOK, 29165, "29165"},
    };
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle = c.bundle;
        const int stored = bundle.m_Settings.m_LogSampleCount;
        const size_t before = m_boxes.Count();
        std::string shown;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                MSG message;
                while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessageA(&message);
                shown = Text(window, IDC_MEM_SAMPLES);
                Click(window, c.button);
            });
        EXPECT_EQ(Run(DLG_MEMORY_ALLOCATION, &bundle), c.button) << stored;
        EXPECT_EQ(shown, c.shown) << stored;
        EXPECT_EQ(bundle.m_Settings.m_LogSampleCount, c.stored) << stored;
        ASSERT_EQ(m_boxes.Count(), before + 1) << stored;
        EXPECT_EQ(m_boxes.Last().text, RangeMessage(TXT_MSG_LOG_SAMPLES_CUT, stored, std::atoi(c.shown)))
            << stored;
    }
}

// Out of range: message 179 with the field's bounds, the last value back, the focus on the edit.
// Overfull: message 489. An accepted value moves the free bytes.
TEST_F(MemoryAllocationDialogTest, TypedNumbersAreCheckedForTheirRangeAndTheFreeSpace)
{
    ProjectSettingsBundle bundle = Bundle(1, 1, 100); // 8 bytes a sample: 800 bytes, 196368 free
    const struct
    {
        int edit;
        const char* typed;
        std::string message; // empty: taken
        const char* shown;
        const char* free;
    } cases[] = {
        {IDC_MEM_LK_SIZE, "1023", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1024, 8192), "2048", "196368"},
        {IDC_MEM_LK_SIZE, "8193", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1024, 8192), "2048", "196368"},
        {IDC_MEM_LKR_SIZE, "", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 1024, 8192), "2048", "196368"},
        {IDC_MEM_ALARM_LOG, "11661", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 0, 11660), "1000", "196368"},
        {IDC_MEM_OPERATION_LOG, "8331", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 0, 8330), "500", "196368"},
        {IDC_MEM_SAMPLES, "29166", RangeMessage(TXT_MSG_VALUE_OUT_OF_RANGE, 0, 29165), "100", "196368"},
        {IDC_MEM_ALARM_LOG, "11660", Msg(TXT_MSG_LOG_MEMORY_FULL), "1000", "196368"},
        {IDC_MEM_LK_SIZE, "8192", "", "8192", "195600"},
        {IDC_MEM_SAMPLES, "200", "", "200", "195568"},
    };
    for (const auto& c : cases)
    {
        std::string shown, free;
        bool focused = false;
        const size_t boxesBefore = m_boxes.Count();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                Type(window, c.edit, c.typed);
                shown = Text(window, c.edit);
                free = Text(window, IDC_MEM_FREE);
                focused = HasFocus(window, c.edit);
                Click(window, IDCANCEL);
            });
        Run(DLG_MEMORY_ALLOCATION, &bundle);
        EXPECT_EQ(shown, c.shown) << c.edit << " typed " << c.typed;
        EXPECT_EQ(free, c.free) << c.edit << " typed " << c.typed;
        if (c.message.empty())
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << c.edit << " typed " << c.typed;
        else
        {
            ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << c.edit << " typed " << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message) << c.edit << " typed " << c.typed;
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
            EXPECT_TRUE(focused) << c.edit << " typed " << c.typed;
        }
    }
}

// The spin steps one at a time within the range and never past the free space, silently; Defaults
// give 1024 each, no samples, 184192 bytes free.
TEST_F(MemoryAllocationDialogTest, SpinsStepWithinTheRangeAndDefaultsFreeTheMemory)
{
    ProjectSettingsBundle bundle = Bundle(1, 1, 0);
    bundle.m_Settings.m_LinkAreaSizes = {8192, 1024};
    bundle.m_CellTable.m_AlarmLogEntryCount = 0;
    std::string lkAfterUp, lkrAfterDown, alarmAfterDown, alarmAfterFull, freeAfterFull, freeAfterDefaults,
        samplesAfterDefaults;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            auto step = [&](int spin, int delta)
            {
                NMUPDOWN change = {};
                change.hdr.hwndFrom = ::GetDlgItem(window, spin);
                change.hdr.idFrom = static_cast<UINT_PTR>(spin);
                change.hdr.code = UDN_DELTAPOS;
                change.iDelta = delta;
                return ::SendMessageA(window, WM_NOTIFY, static_cast<WPARAM>(spin),
                                      reinterpret_cast<LPARAM>(&change));
            };
            EXPECT_EQ(step(IDC_MEM_LK_SIZE_SPIN, 1), 1);
            lkAfterUp = Text(window, IDC_MEM_LK_SIZE);
            step(IDC_MEM_LKR_SIZE_SPIN, -1);
            lkrAfterDown = Text(window, IDC_MEM_LKR_SIZE);
            step(IDC_MEM_ALARM_LOG_SPIN, -1);
            alarmAfterDown = Text(window, IDC_MEM_ALARM_LOG);
            // LK 1031 (128 bytes), LKR 1024 (2048), 29165 samples (233320): 24 bytes free.
            Type(window, IDC_MEM_OPERATION_LOG, "0");
            Type(window, IDC_MEM_LK_SIZE, "1031");
            Type(window, IDC_MEM_SAMPLES, "29165");
            step(IDC_MEM_ALARM_LOG_SPIN, 1); // 20 bytes: 4 free
            step(IDC_MEM_ALARM_LOG_SPIN, 1); // refused silently
            alarmAfterFull = Text(window, IDC_MEM_ALARM_LOG);
            freeAfterFull = Text(window, IDC_MEM_FREE);
            Click(window, IDCANCEL);
        });
    Run(DLG_MEMORY_ALLOCATION, &bundle);
    EXPECT_EQ(lkAfterUp, "8192");
    EXPECT_EQ(lkrAfterDown, "1024");
    EXPECT_EQ(alarmAfterDown, "0");
    EXPECT_EQ(alarmAfterFull, "1");
    EXPECT_EQ(freeAfterFull, "4");
    EXPECT_EQ(m_boxes.Count(), 0u);

    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_MEM_DEFAULTS, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_MEM_DEFAULTS)));
            freeAfterDefaults = Text(window, IDC_MEM_FREE);
            samplesAfterDefaults = Text(window, IDC_MEM_SAMPLES);
            Click(window, IDCANCEL);
        });
    Run(DLG_MEMORY_ALLOCATION, &bundle);
    EXPECT_EQ(freeAfterDefaults, "184192");
    EXPECT_EQ(samplesAfterDefaults, "0");
}

// A press on the first boundary and a move with the button held, as the mouse gives them to the
// dialog: the alarm log takes the bytes the bar gives it, the free bytes lose as many.
TEST_F(MemoryAllocationDialogTest, DraggingTheBarsFirstBoundaryMovesTheAlarmLog)
{
    ProjectSettingsBundle bundle = Bundle(0);
    int alarmBefore = 0, alarmAfter = 0, freeBefore = 0, freeAfter = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            HWND bar = ::GetDlgItem(window, IDC_MEM_BAR);
            alarmBefore = std::stoi(Text(window, IDC_MEM_ALARM_LOG));
            freeBefore = std::stoi(Text(window, IDC_MEM_FREE));
            RECT client;
            ::GetClientRect(bar, &client);
            // Find the boundary as the user does: move along the bar until the cursor would change.
            POINT found = {-1, -1};
            for (int x = 4; x < client.right / 2 && found.x < 0; ++x)
            {
                POINT point = {x, 20};
                ::MapWindowPoints(bar, window, &point, 1);
                ::SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
                if (::GetCapture() == window)
                    found = point;
            }
            ASSERT_GE(found.x, 0) << "no boundary found";
            ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(found.x, found.y));
            ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(found.x + 30, found.y));
            ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(found.x + 30, found.y));
            alarmAfter = std::stoi(Text(window, IDC_MEM_ALARM_LOG));
            freeAfter = std::stoi(Text(window, IDC_MEM_FREE));
            Click(window, IDCANCEL);
        });
    Run(DLG_MEMORY_ALLOCATION, &bundle);
    EXPECT_GT(alarmAfter, alarmBefore);
    EXPECT_EQ(freeBefore - freeAfter, 20 * (alarmAfter - alarmBefore));
    // Cancel writes nothing.
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 1000);
}

// OK: the link areas checked, the bundle written, the project and the device manager updated and the
// loader asked to notify its windows with the bundle.
TEST_F(MemoryAllocationDialogTest, OkWritesTheBundleAndHandsItOn)
{
    ProjectSettingsBundle bundle = Bundle(1, 1, 100);
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            HWND window = dialog.GetSafeHwnd();
            Type(window, IDC_MEM_ALARM_LOG, "2000");
            Type(window, IDC_MEM_LK_SIZE, "4096");
            Type(window, IDC_MEM_LKR_SIZE, "3000");
            Type(window, IDC_MEM_OPERATION_LOG, "700");
            Type(window, IDC_MEM_SAMPLES, "250");
            Click(window, IDOK);
        });
    ASSERT_EQ(Run(DLG_MEMORY_ALLOCATION, &bundle), IDOK);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 2000);
    EXPECT_EQ(bundle.m_LoggingSettings.m_AlarmLogEntryCount, 2000);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], 4096);
    EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[1], 3000);
    EXPECT_EQ(bundle.m_Settings.m_OperationLogEntryCount, 700);
    EXPECT_EQ(bundle.m_Settings.m_LogSampleCount, 250);
    std::vector<RecordingWindow::Message> areaRequests;
    for (const auto& received : m_devices.Received())
        if (received.message == WM_DM_CHECK_LINK_AREA_LIMIT || received.message == WM_DM_SET_LINK_AREA_SIZES)
            areaRequests.push_back(received);
    ASSERT_EQ(areaRequests.size(), 3u);
    EXPECT_EQ(areaRequests[0].message, WM_DM_CHECK_LINK_AREA_LIMIT);
    EXPECT_EQ(areaRequests[0].wParam, 0u);
    EXPECT_EQ(areaRequests[0].lParam, 4096);
    EXPECT_EQ(areaRequests[1].message, WM_DM_CHECK_LINK_AREA_LIMIT);
    EXPECT_EQ(areaRequests[1].wParam, 1u);
    EXPECT_EQ(areaRequests[1].lParam, 3000);
    EXPECT_EQ(areaRequests[2].message, WM_DM_SET_LINK_AREA_SIZES);
    EXPECT_EQ(m_sizes.m_LinkSize, 4096);
    EXPECT_EQ(m_sizes.m_LinkRelaySize, 3000);
    EXPECT_EQ(m_projectManager.Count(WM_PM_UPDATE_PANEL_SETTINGS), 1);
    EXPECT_EQ(m_notified, reinterpret_cast<LPARAM>(&bundle));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The link-area checks go under the number each series' device manager answers them by: the Seva one's
// 1169, the Rask one's 1168, the older ones' 1158; the sizes under 1138 in every series. Each series'
// installed library runs the dialog.
TEST_F(MemoryAllocationDialogTest, TheLinkAreaChecksGoUnderTheSeriesNumbers)
{
    const struct
    {
        const DialogSeries& series;
        UINT check;
    } cases[] = {
        {SevaDialogSeries(), 1169}, {RaskDialogSeries(), 1168}, {LobiDialogSeries(), 1158},
        {MivoDialogSeries(), 1158}, {BraxDialogSeries(), 1158}, {CimoDialogSeries(), 1158},
        {TavoDialogSeries(), 1158},
    };
    for (const auto& c : cases)
    {
        std::vector<UINT> seen;
        m_devices.SetScript(
            [&](UINT message, WPARAM, LPARAM) -> LRESULT
            {
                if (message == c.check || message == WM_DM_SET_LINK_AREA_SIZES)
                    seen.push_back(message);
                return message == c.check || message == WM_DM_SET_LINK_AREA_SIZES ? 1 : 0;
            });
        ProjectSettingsBundle bundle = Bundle(0);
        bundle.m_CellTable.m_AlarmLogEntryCount = 100; // within the older series' data memory too
        m_driver.Queue([&](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDOK); });
        EXPECT_EQ(RunInSeries(c.series.library, DLG_MEMORY_ALLOCATION, &bundle), IDOK) << c.series.name;
        EXPECT_EQ(seen, (std::vector<UINT>{c.check, c.check, WM_DM_SET_LINK_AREA_SIZES})) << c.series.name;
    }
}

// A used address past a link area's new size, a project that does not take the allocation, or a
// drag that left the memory overfull keeps the dialog open with its message; Cancel then ends it.
TEST_F(MemoryAllocationDialogTest, ARefusedOkKeepsTheDialogOpen)
{
    const struct
    {
        const char* name;
        LRESULT lk, lkr, panel, sizes;
        bool overfull;
        int message;
        int focus; // 0: not checked
    } cases[] = {
        {"LK in use", 0, 1, 1, 1, false, TXT_MSG_LK_AREA_IN_USE, IDC_MEM_LK_SIZE},
        {"LKR in use", 1, 0, 1, 1, false, TXT_MSG_LKR_AREA_IN_USE, IDC_MEM_LKR_SIZE},
        {"project refuses", 1, 1, 0, 1, false, TXT_MSG_ALLOCATION_NOT_TAKEN, 0},
        {"device manager refuses", 1, 1, 1, 0, false, TXT_MSG_ALLOCATION_NOT_TAKEN, 0},
        {"overfull after a drag", 1, 1, 1, 1, true, TXT_MSG_LOG_MEMORY_FULL, 0},
    };
    for (const auto& c : cases)
    {
        m_areaAnswer[0] = c.lk;
        m_areaAnswer[1] = c.lkr;
        m_panelAnswer = c.panel;
        m_sizesAnswer = c.sizes;
        m_notified = 0;
        ProjectSettingsBundle bundle = Bundle(0);
        bool focused = false;
        size_t boxesBefore = 0;
        const int refused = m_driver.Refused();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                HWND window = dialog.GetSafeHwnd();
                if (c.overfull)
                {
                    // The bar reports the alarm log's segment grown over the whole memory.
                    DWORD bytes[6] = {233200, 14000, 0, 4096, 256, 0};
                    ::SendMessageA(window, WM_MEMBAR_BOUNDARY_MOVED, reinterpret_cast<WPARAM>(bytes), 0);
                }
                boxesBefore = m_boxes.Count();
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
                focused = c.focus == 0 || HasFocus(window, c.focus);
            });
        EXPECT_EQ(Run(DLG_MEMORY_ALLOCATION, &bundle), IDCANCEL) << c.name;
        EXPECT_EQ(m_driver.Refused(), refused + 1) << c.name << ": still open after OK";
        EXPECT_TRUE(focused) << c.name;
        std::string shown;
        for (const auto& box : m_boxes.Boxes())
            shown += box.text + " | ";
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << c.name << ": " << shown;
        EXPECT_EQ(m_boxes.Last().text, Msg(c.message)) << c.name;
        EXPECT_EQ(m_notified, 0) << c.name;
    }
}
} // namespace
