// The word-block monitor on the test display with the installed texts, resource library and project
// database, a device manager that knows two devices (D, a word device up to address FFF with bits 0
// to 15, and M, a bit device) and a data-acquisition library that records what it is asked and answers
// with the values the test sets: building the rows, 32-bit stepping, the visible window, value texts
// and the derived columns, writing an edited value, the count's range, and the block and placement
// kept from one opening to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "CWordBlockMonitorDlg.h"
#include "MessageBox.h"
#include "Contracts/Controls/ControlNotices.h"
#include <string>
#include "MonitorDataTypes.h"
#include "MonitorFixture.h"
#include "MessageParam.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Monitor/MonitorPlacementRecord.h"
#include "Records/Project/ProjectSettings.h"

#include "RaskSeries.h"
#include "SevaSeries.h"

namespace WordBlockMonitorDlgTests
{
// Only this number is formatted with the letter D; AnswerDeviceManager gives an address of another
// device the letter M.
constexpr uint8_t kWordDevice = 10;
constexpr uint8_t kBitDevice = 120; // a device without stations

// The caller owns the new entry. The lists below take it over through TakeOwnership. Unit 1 marks
// the word device, 0 the bit device.
DeviceListEntry* NewDevice(uint8_t number, const char* name, int unit)
{
    auto* device = new DeviceListEntry;
    device->m_DeviceNumber = number;
    device->m_Symbol = name;
    device->m_DisplayText = name;
    device->m_Unit = unit;
    return device;
}

// The program hub's number checks: an optional leading minus and digits; hexadecimal digits. Every
// other request (a library registering its slot) goes to the process's own hub.
HWND g_processHub = nullptr;
// wParam points to the text and lParam to the int32_t verdict. For example "-5" passes as an
// integer, "12x" does not, and "12G4" fails the hexadecimal check at the G.
LRESULT AnswerNumberChecks(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_HUB_VALIDATE_INTEGER && message != WM_HUB_VALIDATE_HEX)
        return g_processHub != nullptr ? ::SendMessageA(g_processHub, message, wParam, lParam) : 0;
    // The text travels in wParam, so it is cast to LPARAM first to go through the same ParamAs
    // conversion as the other messages.
    const CString& text = *ParamAs<CString>(static_cast<LPARAM>(wParam));
    // An empty text never enters the loop, so this start value is what refuses it.
    bool valid = !text.IsEmpty();
    // One bad character turns the verdict false for good. isxdigit is undefined for negative
    // values, hence the cast to unsigned char for characters above 127.
    for (int i = 0; i < text.GetLength(); ++i)
        valid = valid && (message == WM_HUB_VALIDATE_HEX ? isxdigit(static_cast<unsigned char>(text[i])) != 0
                                                         : ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-')));
    *ParamAs<int32_t>(lParam) = valid ? 1 : 0;
    // The return value says that the check was answered; whether the text is a number stands in
    // lParam.
    return 1;
}

// Puts recording windows into the slots the monitor talks to and keeps what they saw in members
// the tests read. The project database slot is left to the installed library, which is why a kept
// placement has to be cleared for each test.
class WordBlockMonitorTest : public MonitorFixture
{
protected:
    void SetUp() override
    {
        // m_hub takes over the hub slot for the test. What it does not answer itself is passed on
        // to this window, and without it such a request would get 0.
        g_processHub = s_process->HubWindow();
        Occupy({{SLOT_ONLINE, &m_online},
                {SLOT_DATA_ACQUISITION, &m_library},
                {SLOT_PROJECT_MANAGER, &m_projectManager},
                {SLOT_DEVICE_MANAGER, &m_deviceManager},
                {SLOT_CORE, &m_core},
                {SLOT_HUB, &m_hub}});
        // The project database outlives a test: every test starts without a kept placement.
        MonitorPlacementRecord none("DEBUGGER_LUMP_MONITOR");
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_STORE_MONITOR_PLACEMENT, 0, Ptr(none));
    }
    void TearDown() override
    {
        // The monitor is closed while the recording windows still hold their slots, because
        // closing it sends messages to the online and core slots.
        CloseMonitor();
        Vacate();
    }

    LRESULT AnswerProjectManager(UINT message, WPARAM, LPARAM lParam)
    {
        // Both settings are read from the members at the moment of the request, so a test sets
        // m_protocol or m_structured before it opens the monitor.
        if (message == WM_PM_GET_PROJECT_SETTINGS)
            ParamAs<ProjectSettings>(lParam)->m_ProtocolName = m_protocol;
        else if (message == WM_PM_GET_PROJECT_SETTING_A)
            *ParamAs<int>(lParam) = m_structured;
        return 1;
    }
    // D: a word device, addresses 0 to FFF, bits 0 to 15; M: a bit device.
    LRESULT AnswerDeviceManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_DM_LIST_DEVICES:
            // The order counts: D comes first and is the device a fresh monitor opens on, M is
            // index 1 in the device box.
            ParamAs<TextEntryListRecord>(lParam)->m_Entries.Add(TakeOwnership(NewDevice(kWordDevice, "D", 1)));
            ParamAs<TextEntryListRecord>(lParam)->m_Entries.Add(TakeOwnership(NewDevice(kBitDevice, "M", 0)));
            return 1;
        case WM_DM_LIST_DEVICES_FOR_BROWSER:
            ParamAs<DeviceBrowserRequest>(lParam)->m_Devices.Add(TakeOwnership(NewDevice(kWordDevice, "D", 1)));
            ParamAs<DeviceBrowserRequest>(lParam)->m_Devices.Add(TakeOwnership(NewDevice(kBitDevice, "M", 0)));
            return 1;
        case WM_DM_CHECK_ADDRESS_DEVICE:
        {
            const auto* address = ParamAs<DeviceAddress>(lParam);
            // The address is checked before the bit. 0x2000 is above 0xFFF and gives
            // DM_OUTSIDE_RANGE, whatever its bit is.
            if (address->m_AddressNumber > 0xFFF)
                return DM_OUTSIDE_RANGE;
            // Bit number 255 means that no bit is given, so it passes; 16 is the first number
            // refused.
            if (address->m_BitNumber != 255 && address->m_BitNumber > 15)
                return DM_BAD_BIT_NUMBER;
            return 1;
        }
        case WM_DM_FORMAT_ADDRESS:
            // wParam carries the address and lParam receives the text, with the number in
            // hexadecimal: address 18 of D becomes "D12".
            ParamAs<CString>(lParam)->Format("%s%X", reinterpret_cast<DeviceAddress*>(wParam)->m_DeviceNumber == kWordDevice ? "D" : "M",
                                             reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber);
            return 1;
        // The structured notation of D: the address in two groups of two hexadecimal digits, "1A" as "00.1A".
        case WM_DM_TO_DISPLAY_NOTATION:
        {
            CString& text = *ParamAs<CString>(lParam);
            // The text may start with a device name and a blank, which is kept. Without a blank
            // Find gives -1, so Mid starts at 0 and Left takes nothing: "1A" is padded to "001A"
            // and split into "00.1A".
            const int blank = text.Find(' ');
            CString digits;
            digits.Format("%04lX", strtoul(text.Mid(blank + 1), nullptr, 16));
            text = text.Left(blank + 1) + digits.Left(2) + "." + digits.Mid(2);
            return 1;
        }
        case WM_DM_FROM_DISPLAY_NOTATION:
            // Only the dot goes, the leading zero stays: "01.2A" becomes "012A", which is what the
            // address field shows afterwards.
            ParamAs<CString>(lParam)->Replace(".", "");
            return 1;
        // wParam is the step in words. The start address itself is not in the answer, because the
        // loop steps before it makes an entry: from 0 with step 2 the entries are D2, D4, D6 and
        // so on.
        case WM_DM_LIST_FOLLOWING_ADDRESSES:
        {
            auto* request = ParamAs<FollowingAddressesRequest>(lParam);
            // Each request leaves one step here, so a test can tell whether the rows were rebuilt
            // and by how many words.
            m_steps.push_back(static_cast<int>(wParam));
            DeviceAddress at = request->m_Start;
            for (int i = 0; i < request->m_Count; ++i)
            {
                // For word rows the address moves by the step. For bit rows the address stays, the
                // bit goes up by one and the step is not used.
                if (request->m_StepAddresses)
                    at.m_AddressNumber += static_cast<uint32_t>(wParam);
                else
                    ++at.m_BitNumber;
                auto* entry = new MonitorValueRecord;
                entry->m_DeviceNumber = at.m_DeviceNumber;
                entry->m_AddressNumber = at.m_AddressNumber;
                entry->m_BitNumber = static_cast<uint16_t>(at.m_BitNumber);
                // The text names D whatever the device of the request is, so the row texts the
                // tests compare are those of D.
                entry->m_AddressText.Format("D%X", at.m_AddressNumber);
                request->m_Entries.Add(TakeOwnership(entry));
            }
            return 1;
        }
        default:
            return 0;
        }
    }
    // The panel: word n of D holds m_words[n]; every word is acquired.
    LRESULT AnswerLibrary(UINT message, WPARAM, LPARAM lParam)
    {
        if (message == WM_DAQ_SET_ADDRESSES)
        {
            // Each registration replaces the one before, so the list shows what is acquired now.
            // The addresses come in the map's own order; the tests therefore compare its size or a
            // single entry.
            m_registered.clear();
            auto& map = ParamAs<ValueMapRecord>(lParam)->m_Values;
            for (POSITION at = map.GetStartPosition(); at != nullptr;)
            {
                AddressNode key;
                MonitorValueRecord* entry = nullptr;
                map.GetNextAssoc(at, key, entry);
                m_registered.push_back(key.m_AddressNumber);
            }
        }
        else if (message == WM_DAQ_GET_VALUES)
        {
            auto* values = ParamAs<ValueMapRecord>(lParam);
            // Only registered addresses are answered, as a panel would. This is what leaves rows
            // outside the visible window without a value.
            for (uint32_t address : m_registered)
            {
                AddressNode key;
                key.m_DeviceNumber = kWordDevice;
                key.m_AddressNumber = address;
                auto* entry = new MonitorValueRecord;
                entry->m_DeviceNumber = kWordDevice;
                entry->m_AddressNumber = address;
                // A word the test did not set is created as 0 by the map's operator[].
                entry->m_FirstWordValue = m_words[address];
                // The next word goes along as the second one, for types that join two words. It is
                // filled in for 16-bit types as well.
                entry->m_SecondWordValue = m_words[address + 1];
                values->SetAt(key, entry);
            }
        }
        else if (message == WM_DAQ_WRITE_VALUES)
        {
            auto& map = ParamAs<ValueMapRecord>(lParam)->m_Values;
            for (POSITION at = map.GetStartPosition(); at != nullptr;)
            {
                AddressNode key;
                MonitorValueRecord* entry = nullptr;
                map.GetNextAssoc(at, key, entry);
                // Keyed by address, so a second write to a row replaces the first. Only the first
                // word of an entry is kept.
                m_written[key.m_AddressNumber] = entry->m_FirstWordValue;
            }
        }
        else if (message == WM_DAQ_SET_DATA_TYPE)
            m_toldTypes.push_back(*ParamAs<int32_t>(lParam));
        // Messages without a branch above are also answered with 1, so starting or stopping a kind
        // succeeds.
        return 1;
    }

    // The monitor gets a pointer to m_block, reads its block from it on opening and writes it back
    // on closing. The member outlives the monitor, so a second opening in the same test finds the
    // first one's block.
    void OpenMonitor()
    {
        m_monitor = new CWordBlockMonitorDlg(ACQUISITION_KIND_WORD_BLOCKS, 0, &m_block, &m_frame);
        ShowMonitor(m_monitor);
    }
    void CloseMonitor() { MonitorFixture::CloseMonitor(m_monitor); }
    // Typing into a field and leaving it, as the keyboard does.
    void Enter(UINT field, const char* text)
    {
        ::SetDlgItemTextA(m_monitor->GetSafeHwnd(), static_cast<int>(field), text);
        ::SendMessageA(m_monitor->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(field, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_monitor->GetSafeHwnd(), static_cast<int>(field))));
    }
    // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand. The type number
    // serves as the index, which holds as long as the box lists the types in the order of their
    // numbers.
    void ChooseType(int type)
    {
        HWND box = ::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_TYPE);
        ::SendMessageA(box, CB_SETCURSEL, type, 0);
        ::SendMessageA(m_monitor->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_WORD_BLOCK_TYPE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(box));
    }
    CString Field(UINT field) const
    {
        // The zeroed buffer gives an empty text when the field is missing. Longer texts are cut at
        // 63 characters.
        char text[64] = {};
        ::GetDlgItemTextA(m_monitor->GetSafeHwnd(), static_cast<int>(field), text, sizeof(text));
        return text;
    }
    CString Cell(int row, int column) const { return m_monitor->List().GetItemText(row, column); }

    RecordingWindow m_online{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_library{[this](UINT m, WPARAM w, LPARAM l) { return AnswerLibrary(m, w, l); }};
    RecordingWindow m_projectManager{[this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectManager(m, w, l); }};
    RecordingWindow m_deviceManager{[this](UINT m, WPARAM w, LPARAM l) { return AnswerDeviceManager(m, w, l); }};
    RecordingWindow m_core{[](UINT, WPARAM, LPARAM) -> LRESULT { return 0; }};
    RecordingWindow m_hub{&AnswerNumberChecks};
    // A protocol that is not limited to the panel, so by default both sources are offered.
    CString m_protocol = "MODBUS TCP";
    // Any value but 0 makes the monitor use the structured notation of the device.
    int m_structured = 0;
    std::vector<int> m_steps;
    std::vector<uint32_t> m_registered;
    // The words are unsigned bit patterns held as double: 0xFFFF stands for -1 once the monitor
    // shows it as INT16.
    std::map<uint32_t, double> m_words;
    std::map<uint32_t, double> m_written;
    std::vector<int> m_toldTypes;
    LmAreaRecord m_block;
    CWordBlockMonitorDlg* m_monitor = nullptr;
};

TEST_F(WordBlockMonitorTest, OpensOnTheFirstDeviceWithOneRowRegistered)
{
    OpenMonitor();
    CString title;
    m_monitor->GetWindowText(title);
    EXPECT_STREQ(title, "Word Block Monitor");
    EXPECT_EQ(m_monitor->FindColumn("Address"), 0);
    EXPECT_EQ(m_monitor->FindColumn("Value"), 1);
    EXPECT_EQ(m_monitor->RowCount(), 1);
    EXPECT_STREQ(Cell(0, 0), "D0");
    // The placeholder of a row that has not received a value yet.
    EXPECT_STREQ(Cell(0, 1), "????");
    EXPECT_EQ(m_registered, std::vector<uint32_t>{0});
    // The kind is run exactly once on opening; a second message would add an element and fail the
    // comparison.
    EXPECT_EQ(m_library.WParamsOf(WM_DAQ_RUN_KIND), std::vector<WPARAM>{ACQUISITION_KIND_WORD_BLOCKS});
    EXPECT_EQ(::SendDlgItemMessageA(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_MODE, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(::SendDlgItemMessageA(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_TYPE, CB_GETCOUNT, 0, 0), 7);
    // m_monitor is overwritten by the next OpenMonitor, so the first monitor has to be closed
    // before.
    CloseMonitor();

    // A protocol of controller tags offers only the connection through the panel.
    m_protocol = "Ethernet/IP(Logix Native Tag)";
    OpenMonitor();
    EXPECT_EQ(::SendDlgItemMessageA(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_MODE, CB_GETCOUNT, 0, 0), 1);
    // Mode 1 is the panel. The Logix tag protocol is limited to it in the series this test runs
    // with, while under RaskSeries it offers both sources, as the last test shows.
    EXPECT_EQ(m_monitor->ConnectionMode(), 1);
}

TEST_F(WordBlockMonitorTest, CountsAreClampedAndWideTypesStepByTwoWords)
{
    OpenMonitor();
    struct Case
    {
        const char* typed;
        // What the field shows after it is left. The count runs from 1 to 1000, so "-4" is raised
        // to 1 and "5000" lowered to 1000.
        const char* shown;
    } cases[] = {{"0", "1"}, {"-4", "1"}, {"5000", "1000"}, {"10", "10"}};
    for (const Case& c : cases)
    {
        Enter(IDC_WORD_BLOCK_COUNT, c.typed);
        EXPECT_STREQ(Field(IDC_WORD_BLOCK_COUNT), c.shown) << c.typed;
    }
    // The last case typed "10", and the rest of the test works on these ten rows.
    EXPECT_EQ(m_monitor->RowCount(), 10);
    EXPECT_STREQ(Cell(9, 0), "D9");
    // Fewer than ten are registered when the window does not show all the rows.
    EXPECT_LE(m_registered.size(), 10u);
    EXPECT_FALSE(m_registered.empty());

    // Forgets the steps of the opening and of the counts, so that only the change of type is left
    // to compare.
    m_steps.clear();
    ChooseType(MONITOR_TYPE_UINT32);
    ASSERT_EQ(m_steps, std::vector<int>{2}) << "a 32-bit type rebuilds the rows by two words";
    // Row 9 lies nine steps of two words after D0, at 18, which is 12 in hexadecimal.
    EXPECT_STREQ(Cell(9, 0), "D12");
    ChooseType(MONITOR_TYPE_REAL);
    EXPECT_EQ(m_steps.size(), 1u) << "within a size nothing is rebuilt";
    EXPECT_EQ(m_toldTypes.back(), MONITOR_TYPE_REAL);
    ChooseType(MONITOR_TYPE_INT16);
    EXPECT_EQ(m_steps.back(), 1);
    EXPECT_STREQ(Cell(9, 0), "D9");

    // A bit limits the count to 16 bits of the word and makes the rows bits.
    Enter(IDC_WORD_BLOCK_BIT, "3");
    Enter(IDC_WORD_BLOCK_COUNT, "40");
    // The limit is 16 whatever the first bit is: with bit 3 it is not lowered to the 13 bits that
    // follow in the word.
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_COUNT), "16");
    EXPECT_EQ(m_monitor->DataType(), -1) << "the data type applies to whole words only";
}

TEST_F(WordBlockMonitorTest, OnlyTheVisibleRowsAreRegisteredAndRefreshed)
{
    OpenMonitor();
    Enter(IDC_WORD_BLOCK_COUNT, "200");
    ASSERT_EQ(m_monitor->RowCount(), 200);
    EXPECT_LE(m_registered.size(), static_cast<size_t>(kWordBlockVisibleRowLimit));
    // The registration follows the fully visible rows, so it has to be renewed whenever the
    // window's size or the count changes.
    EXPECT_EQ(m_registered.size(), static_cast<size_t>(m_monitor->VisibleWindowRows()));
    // The base counts a partly shown last row as well.
    EXPECT_GE(m_monitor->VisibleRowCount(), m_monitor->VisibleWindowRows());
    EXPECT_LE(m_monitor->VisibleRowCount(), m_monitor->VisibleWindowRows() + 1);
    // However tall the window, the list shows at most 32 rows.
    ::MoveWindow(m_monitor->GetSafeHwnd(), 0, 0, 600, 1000, TRUE);
    EXPECT_LE(m_monitor->VisibleWindowRows(), kWordBlockVisibleRowLimit);
    EXPECT_LE(m_registered.size(), static_cast<size_t>(kWordBlockVisibleRowLimit));
    // Taken as INT16, 0xFFFF is 65535 - 65536 = -1, while 7 stays 7.
    m_words = {{0, 0xFFFF}, {1, 7}};
    ChooseType(MONITOR_TYPE_INT16);
    // The values reach the cells only through this call. The recording library sends no report of
    // its own, so the test plays the part of the online window.
    EXPECT_TRUE(m_monitor->MonitorData(ACQUISITION_KIND_WORD_BLOCKS, nullptr));
    EXPECT_STREQ(Cell(0, 1), "-1");
    EXPECT_STREQ(Cell(1, 1), "7");
    EXPECT_STREQ(Cell(199, 1), "????") << "a row out of view is not refreshed";

    m_monitor->ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
    m_monitor->ToggleColumn(TXT_UI_MONITOR_COLUMN_BINARY);
    // New columns are added behind the ones shown, so the order of the toggles decides the
    // indexes.
    EXPECT_EQ(m_monitor->FindColumn("Hexadecimal"), 2);
    EXPECT_EQ(m_monitor->FindColumn("Binary"), 3);
    EXPECT_STREQ(Cell(0, 2), "FFFFH");
    // The 16 bits in pairs, each with a blank before it, so the text starts with a blank. 7 is
    // 0111 in its last four bits, hence "01 11" at the end.
    EXPECT_STREQ(Cell(1, 3), " 00 00 00 00 00 00 01 11");
    ChooseType(MONITOR_TYPE_BCD4);
    m_monitor->MonitorData(ACQUISITION_KIND_WORD_BLOCKS, nullptr);
    // Each group of four bits must be a digit from 0 to 9 in BCD, and F is 15.
    EXPECT_STREQ(Cell(0, 1), "????") << "FFFF is no BCD number";
    EXPECT_STREQ(Cell(0, 2), "----");
    m_monitor->ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
    EXPECT_EQ(m_monitor->FindColumn("Hexadecimal"), -1);
    // Taking the hexadecimal column away moves the binary one from index 3 to 2, so columns have
    // to be found by name and not by a fixed index.
    EXPECT_EQ(m_monitor->FindColumn("Binary"), 2);
}

TEST_F(WordBlockMonitorTest, AnEditedValueIsWrittenWithinItsType)
{
    OpenMonitor();
    Enter(IDC_WORD_BLOCK_COUNT, "3");
    ChooseType(MONITOR_TYPE_INT16);
    struct Case
    {
        int mode;
        const char* text;
        // 1 when the value was accepted, 0 when refused. For INT16 40000 is above the limit of
        // 32767, which 7FFF just reaches, and "12x" is no number.
        int written;
    } cases[] = {{MONITOR_MODE_DECIMAL, "-5", 1},   {MONITOR_MODE_DECIMAL, "40000", 0},
                 {MONITOR_MODE_DECIMAL, "12x", 0},  {MONITOR_MODE_HEX, "7FFF", 1},
                 {MONITOR_MODE_BINARY, "101", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(m_monitor->WriteCell(1, c.mode, c.text), c.written) << c.text;
    // The accepted cases write -5, 32767 and then 5, binary 101. The refused ones in between leave
    // nothing behind.
    EXPECT_EQ(m_written[1], 5.0) << "the last written value of the row";
    EXPECT_EQ(m_monitor->WriteCell(7, MONITOR_MODE_DECIMAL, "1"), 0) << "no such row";

    // A bit row takes only 0 and 1.
    Enter(IDC_WORD_BLOCK_BIT, "2");
    // Empties the map so that the size below counts the bit writes alone.
    m_written.clear();
    EXPECT_EQ(m_monitor->WriteCell(0, MONITOR_MODE_DECIMAL, "2"), 0);
    EXPECT_EQ(m_monitor->WriteCell(0, MONITOR_MODE_DECIMAL, "1"), 1);
    EXPECT_EQ(m_written.size(), 1u);
}

TEST_F(WordBlockMonitorTest, TheBlockAndThePlacementComeBackAtTheNextOpening)
{
    OpenMonitor();
    Enter(IDC_WORD_BLOCK_ADDRESS, "1A");
    Enter(IDC_WORD_BLOCK_COUNT, "4");
    ChooseType(MONITOR_TYPE_UINT32);
    m_monitor->ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
    ::MoveWindow(m_monitor->GetSafeHwnd(), 30, 40, 500, 400, TRUE);
    // Escape does not close the monitor; the window's close does.
    MSG escape = {::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_COUNT), WM_KEYDOWN, VK_ESCAPE, 0};
    // TRUE means that the key was dealt with here and is not passed on to the dialog, which would
    // otherwise take Escape as Cancel.
    EXPECT_TRUE(m_monitor->PreTranslateMessage(&escape));
    EXPECT_TRUE(::IsWindowVisible(m_monitor->GetSafeHwnd()));
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_CLOSE, 0, 0);
    // Handles what the close has left in the message queue before the test looks whether the
    // window is gone.
    PumpMessages();
    EXPECT_EQ(m_monitor->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_online.WParamsOf(WM_ONLINE_CLOSE_MONITOR), std::vector<WPARAM>{ACQUISITION_KIND_WORD_BLOCKS});
    // Closing has written the block back into the fixture's record. Bit number 255 says that it
    // consists of whole words.
    EXPECT_EQ(m_block.m_DeviceNumber, kWordDevice);
    EXPECT_EQ(m_block.m_AddressNumber, 0x1Au);
    EXPECT_EQ(m_block.m_BitNumber, 255);
    EXPECT_EQ(m_block.m_DataType, MONITOR_TYPE_UINT32);
    EXPECT_EQ(m_block.m_Count, 4);
    EXPECT_EQ(m_core.Count(WM_CORE_SAVE_COLUMN_WIDTHS), 1);
    CloseMonitor();

    OpenMonitor();
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_ADDRESS), "1A");
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_COUNT), "4");
    EXPECT_EQ(m_monitor->DataType(), MONITOR_TYPE_UINT32);
    EXPECT_EQ(m_monitor->RowCount(), 4);
    // The data type is restored before the rows are built: row 1 stands two words after 1A, at 1C.
    // With a 16-bit type it would be D1B.
    EXPECT_STREQ(Cell(1, 0), "D1C");
    EXPECT_TRUE(m_monitor->ShowsColumn(TXT_UI_MONITOR_COLUMN_HEX));
    RECT window = {};
    ::GetWindowRect(m_monitor->GetSafeHwnd(), &window);
    // The position and size set by MoveWindow before the close come back from the project
    // database, not from m_block.
    EXPECT_EQ(window.left, 30);
    EXPECT_EQ(window.right - window.left, 500);
}

TEST_F(WordBlockMonitorTest, StructuredAddressesAreShownInTheDevicesNotation)
{
    m_structured = 1;
    OpenMonitor();
    HWND dialog = m_monitor->GetSafeHwnd();
    // With the structured notation the address entry button takes the place of the up-down
    // control, and exactly one of the two is visible.
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dialog, IDC_WORD_BLOCK_ADDRESS_ENTRY)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_WORD_BLOCK_ADDRESS_SPIN)));
    // Address 0 is padded to "0000" and split into two groups.
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_ADDRESS), "00.00");
    Enter(IDC_WORD_BLOCK_ADDRESS, "01.2A");
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_ADDRESS), "012A") << "typed in the notation, read back as the address";
    Enter(IDC_WORD_BLOCK_COUNT, "3");
    EXPECT_STREQ(Cell(2, 0), "D12C");
    ::SendMessageA(dialog, WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_EQ(m_block.m_AddressNumber, 0x12Au);

    // The bit device M has no stations: no notation, the up-down steps it.
    m_block = LmAreaRecord();
    CloseMonitor();
    OpenMonitor();
    // The second entry is M, after the order in which AnswerDeviceManager lists the devices.
    HWND devices = ::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_DEVICE);
    ::SendMessageA(devices, CB_SETCURSEL, 1, 0);
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDC_WORD_BLOCK_DEVICE, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(devices));
    // The same address 0 is shown without groups, although m_structured is still 1: the notation
    // depends on the device as well as on the setting.
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_ADDRESS), "0");
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_ADDRESS_ENTRY)));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_ADDRESS_SPIN)));
}

// Outlives a test, so each test that counts boxes clears it first.
std::vector<std::string> g_boxes;
// Stands in for the message box: the text is kept and OK returned at once, so no modal box holds
// up the test.
int RecordBox(const AFX_MESSAGEBOX_REQUEST& request, void*)
{
    g_boxes.push_back(request.lpszText);
    return IDOK;
}

// The middle of a cell in screen coordinates, where a double click lands.
void PointAtCell(CMonitorListCtrl& list, int row, int column)
{
    RECT cell = {};
    // For column 0 LVIR_BOUNDS gives the rectangle of the whole row, whose middle can lie in
    // another column. The x position is therefore taken near the left edge below.
    ListView_GetSubItemRect(list.GetSafeHwnd(), row, column, LVIR_BOUNDS, &cell);
    POINT point = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    if (column == 0)
        point.x = cell.left + 10;
    ::ClientToScreen(list.GetSafeHwnd(), &point);
    ::SetCursorPos(point.x, point.y);
    // Reads the cursor back and asks the list which cell lies under it. A cell covered by nothing
    // but outside the desktop would fail here and not later in the edit.
    LVHITTESTINFO hit = {};
    ::GetCursorPos(&hit.pt);
    ::ScreenToClient(list.GetSafeHwnd(), &hit.pt);
    list.SubItemHitTest(&hit);
    EXPECT_EQ(hit.iSubItem, column) << "the cursor stands on the cell";
}

TEST_F(WordBlockMonitorTest, ADoubleClickedCellIsEditedAndAChangedTextWrittenOrRefused)
{
    g_boxes.clear();
    // The handler holds for the whole process, so the earlier one is kept and put back at the end.
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&RecordBox, nullptr);
    OpenMonitor();
    m_monitor->ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
    HWND dialog = m_monitor->GetSafeHwnd();
    // The notification carries no row or column. The monitor finds the cell from the cursor, which
    // is why PointAtCell has to come first.
    NMHDR doubleClick = {m_monitor->List().GetSafeHwnd(), IDC_WORD_BLOCK_LIST, static_cast<UINT>(NM_DBLCLK)};
    // Plays the list's report after an edit: the old text in wParam, the new one in lParam.
    // SendMessage returns after the handler has run, so the two local strings live long enough.
    // The result is 1 for a written value.
    auto changeCell = [&](const char* oldText, const char* newText)
    {
        CString before = oldText;
        CString after = newText;
        return ::SendMessageA(dialog, WM_MONLIST_CELL_CHANGED, reinterpret_cast<WPARAM>(&before),
                              reinterpret_cast<LPARAM>(&after));
    };

    // The hexadecimal column of an unsigned type: "12A4H" is written as 0x12A4.
    PointAtCell(m_monitor->List(), 0, 2);
    ::SendMessageA(dialog, WM_NOTIFY, IDC_WORD_BLOCK_LIST, reinterpret_cast<LPARAM>(&doubleClick));
    // The H at the end is part of the cell's text and is taken off before the number is read.
    EXPECT_EQ(changeCell("????H", "12A4H"), 1);
    EXPECT_EQ(m_written[0], 0x12A4);
    // Every character counts: "12G4" is refused, the old text comes back and the user is told.
    ::SendMessageA(dialog, WM_NOTIFY, IDC_WORD_BLOCK_LIST, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_EQ(changeCell("12A4H", "12G4"), 0);
    EXPECT_STREQ(Cell(0, 2), "12A4H");
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "The value cannot be written.");
    // A changed text without an edit begun by a double click is not written.
    EXPECT_EQ(changeCell("1", "2"), 0);

    // A signed type refuses the hexadecimal column: nothing is edited, nothing written.
    ChooseType(MONITOR_TYPE_INT16);
    // Word 0 still holds 0x12A4 from the first edit and would hide that nothing is written now.
    m_written.clear();
    ::SendMessageA(dialog, WM_NOTIFY, IDC_WORD_BLOCK_LIST, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_EQ(changeCell("????H", "0001"), 0);
    EXPECT_TRUE(m_written.empty());
    // Its value column takes a decimal value within the type.
    PointAtCell(m_monitor->List(), 0, 1);
    ::SendMessageA(dialog, WM_NOTIFY, IDC_WORD_BLOCK_LIST, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_EQ(changeCell("????", "-300"), 1);
    // The map takes the signed value itself, not its 16-bit pattern.
    EXPECT_EQ(m_written[0], -300);
    CloseMonitor();
    AfxSetMessageBoxHandler(previous, nullptr);
}

TEST_F(WordBlockMonitorTest, ARefusedAddressIsToldAndTheRowsStay)
{
    g_boxes.clear();
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&RecordBox, nullptr);
    OpenMonitor();
    Enter(IDC_WORD_BLOCK_COUNT, "3");
    Enter(IDC_WORD_BLOCK_ADDRESS, "2000"); // beyond D's range
    // 0x2000 lies above D's last address FFF, so the device check refuses it and one box is shown.
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "The address is not valid.");
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_ADDRESS), "0") << "the device's first address again";
    Enter(IDC_WORD_BLOCK_BIT, "16"); // beyond the word's bits
    EXPECT_EQ(g_boxes.size(), 2u);
    // The bit field goes back to its first bit, 0, and is not emptied.
    EXPECT_STREQ(Field(IDC_WORD_BLOCK_BIT), "0");
    Enter(IDC_WORD_BLOCK_ADDRESS, "");
    // An empty address is refused like a wrong one, with a box of its own.
    EXPECT_EQ(g_boxes.size(), 3u);
    CloseMonitor();
    AfxSetMessageBoxHandler(previous, nullptr);
}

// The word-block monitor against the installed data-acquisition library: its panel in memory holds
// the words the test sets, and its cycles run on request.
class WordBlockMonitorOnPanelTest : public WordBlockMonitorTest
{
protected:
    void SetUp() override
    {
        WordBlockMonitorTest::SetUp();
        // The base class has put the recording window into this slot. It has to be emptied first
        // so that the installed library can register itself there as it loads.
        s_process->Table().RegisterSlot(SLOT_DATA_ACQUISITION, nullptr);
        m_panel = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
        ASSERT_NE(m_panel, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_DATA_ACQUISITION), nullptr);
        // The panel has to be connected before a kind is started or a word set.
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings)), 1);
    }
    void TearDown() override
    {
        // The monitor still talks to the library while it closes, so it goes before the library is
        // unloaded. The base class closes once more, which then finds nothing left to do.
        CloseMonitor();
        // Null when loading failed in SetUp; TearDown runs even then.
        if (m_panel != nullptr)
            AfxFreeLibrary(m_panel);
        WordBlockMonitorTest::TearDown();
    }
    void SetPanelWord(uint32_t address, uint16_t value)
    {
        PanelWord word;
        word.m_DeviceNumber = kWordDevice;
        word.m_AddressNumber = address;
        word.m_Value = value;
        // ASSERT_EQ compiles only in functions that return nothing, and a failure leaves this
        // helper, not the calling test.
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_WORD, 0, Ptr(word)), 1);
    }
    // As the online window opens the monitor: created, the kind started, then Start.
    void OpenOnPanel()
    {
        m_monitor = new CWordBlockMonitorDlg(ACQUISITION_KIND_WORD_BLOCKS, 0, &m_block, &m_frame);
        // The steps build on each other: the window exists before its kind is started at the
        // library, and Start follows once the library accepts that kind.
        ASSERT_TRUE(m_monitor->CreateMonitor());
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_WORD_BLOCKS, 0), 1);
        ASSERT_TRUE(m_monitor->Start());
        m_monitor->ShowWindow(SW_SHOWNORMAL);
    }
    // One cycle of the panel, whose report the online window passes on.
    void RunCycle()
    {
        // The cycle reads the panel, the pump delivers the messages it posted, and MonitorData
        // then moves the values into the cells. Without the last call the cells keep their old
        // texts.
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_RUN_CYCLE, 0, 0);
        PumpMessages();
        m_monitor->MonitorData(ACQUISITION_KIND_WORD_BLOCKS, nullptr);
    }
    PanelState State()
    {
        // A copy of the state at this moment; a test asks again after each change.
        PanelState state;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_GET_STATE, 0, Ptr(state));
        return state;
    }

    HINSTANCE m_panel = nullptr;
    CommunicationSettings m_settings;
};

TEST_F(WordBlockMonitorOnPanelTest, ThePanelsWordsAreShownAndAnEditedValueReachesIt)
{
    SetPanelWord(0, 0xFFFF);
    SetPanelWord(1, 0x0001);
    SetPanelWord(2, 0x0002);
    OpenOnPanel();
    Enter(IDC_WORD_BLOCK_COUNT, "100");
    ChooseType(MONITOR_TYPE_INT16);
    // Of the 100 rows the panel acquires only those in view, and the library's own count has to
    // agree with the monitor's.
    EXPECT_EQ(State().m_AddressCounts[ACQUISITION_KIND_WORD_BLOCKS], m_monitor->VisibleWindowRows());
    EXPECT_LE(State().m_AddressCounts[ACQUISITION_KIND_WORD_BLOCKS], kWordBlockVisibleRowLimit);
    EXPECT_EQ(State().m_DataTypes[ACQUISITION_KIND_WORD_BLOCKS], MONITOR_TYPE_INT16);
    RunCycle();
    EXPECT_STREQ(Cell(0, 1), "-1");
    EXPECT_STREQ(Cell(1, 1), "1");

    // A 32-bit type joins two words, the second the high one.
    ChooseType(MONITOR_TYPE_UINT32);
    RunCycle();
    // The high word 1 counts 65536 and the low word 0xFFFF adds 65535, together 131071.
    EXPECT_STREQ(Cell(0, 1), "131071") << "0x0001FFFF";

    // Written through the library, the value is what the panel shows next.
    ChooseType(MONITOR_TYPE_INT16);
    ASSERT_EQ(m_monitor->WriteCell(2, MONITOR_MODE_DECIMAL, "-300"), 1);
    RunCycle();
    // The panel keeps -300 as the 16-bit pattern 0xFED4, and INT16 turns it back into the same
    // number on the next cycle.
    EXPECT_STREQ(Cell(2, 1), "-300");

    // Minimised by its caption button, the kind is suspended at the library.
    m_monitor->SuspendMonitor();
    // One bit for each kind, so the test looks at this monitor's bit alone.
    EXPECT_NE(State().m_SuspendedKinds & (1u << ACQUISITION_KIND_WORD_BLOCKS), 0u);
    m_monitor->ResumeMonitor();
    EXPECT_EQ(State().m_SuspendedKinds & (1u << ACQUISITION_KIND_WORD_BLOCKS), 0u);
}
// The word-block monitor's sources by series: without the device list none; else the direct connection
// (text 40311, item data 0) first unless the protocol is one the series reaches only through the panel
// (Rask: "ROC Protocol" in any case; Seva: the Logix tag protocol too) or the project database's word is
// 1; the panel (40312, item data 1) always.
TEST_F(WordBlockMonitorTest, TheSourcesFollowTheSeriesPanelOnlyProtocols)
{
    // Taken before the slot is given to the recording window below, which passes on every request
    // but the connection mode to the installed database.
    HWND database = GetSlotWindow(SLOT_PROJECT_DB);
    // Captured by reference, so a new value in the loop is what the next opening reads.
    int32_t sourceWord = 0;
    RecordingWindow projectDb(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_CONNECTION_MODE)
                return ::SendMessageA(database, message, wParam, lParam);
            *ParamAs<int32_t>(lParam) = sourceWord;
            return 1;
        });
    ASSERT_TRUE(s_process->Table().RegisterSlot(SLOT_PROJECT_DB, projectDb.Handle()));
    // The item data of the sources in the order of the box: 0 for the direct connection, 1 for the
    // panel.
    const std::vector<DWORD_PTR> both = {0, 1};
    const std::vector<DWORD_PTR> panel = {1};
    const struct
    {
        const SeriesTable& (*table)();
        const char* protocol;
        int32_t word;
        std::vector<DWORD_PTR> sources;
    } cases[] = {
        {&RaskSeries, "ROC Protocol", 0, panel},   {&RaskSeries, "roc protocol", 0, panel},
        {&RaskSeries, "ROC PROTOCOL", 0, panel},   {&RaskSeries, "Ethernet/IP(Logix Native Tag)", 0, both},
        {&RaskSeries, "MODBUS TCP", 1, panel},     {&RaskSeries, "MODBUS TCP", 0, both},
        {&SevaSeries, "Ethernet/IP(Logix Native Tag)", 0, panel}, {&SevaSeries, "rOc pRoToCoL", 0, panel},
    };
    for (const auto& c : cases)
    {
        // The series holds until the end of this pass through the loop, so the monitor is opened,
        // read and closed under it.
        CoreSeriesScope series(c.table());
        // The box is filled on opening, so the protocol and the word have to be set before.
        m_protocol = c.protocol;
        sourceWord = c.word;
        OpenMonitor();
        HWND modes = ::GetDlgItem(m_monitor->GetSafeHwnd(), IDC_WORD_BLOCK_MODE);
        std::vector<DWORD_PTR> sources;
        for (int index = 0; index < ::SendMessageA(modes, CB_GETCOUNT, 0, 0); ++index)
            sources.push_back(static_cast<DWORD_PTR>(::SendMessageA(modes, CB_GETITEMDATA, index, 0)));
        // Compares the order as well as the entries, so the panel listed before the direct
        // connection would fail.
        EXPECT_EQ(sources, c.sources) << CoreSeries().name << " " << c.protocol << " word " << c.word;
        char first[64] = {};
        ::SendMessageA(modes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
        EXPECT_STREQ(first, c.sources.front() == 0 ? "Direct" : "Through the panel") << c.protocol;
        CloseMonitor();
    }
    // projectDb is destroyed when the test ends. The installed database gets its slot back before
    // that, so that the next test does not find a window that is gone.
    s_process->Table().RegisterSlot(SLOT_PROJECT_DB, database);
}
} // namespace WordBlockMonitorDlgTests
