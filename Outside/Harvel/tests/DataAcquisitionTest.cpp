// The data-acquisition library as the online window and the monitors use it: the built
// "PLUGINS\Harvel.dll" loaded into a process that owns a slot table, a recording window in SLOT_ONLINE
// that copies what the library reports while the report lasts, and the panel in memory driven through
// its control messages. Cycles run on request, never on the library's timer.
#include <gtest/gtest.h>

#include <vector>

#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Contracts/Online/StationTable.h"
#include "Records/Monitor/ValueMapRecord.h"

namespace
{

constexpr uint8_t kDevice = 3;

// Bit 255 means the whole word, which is why it is the default. Any smaller number picks one bit,
// as Address(20, 2) does for bit 2 of word 20.
AddressNode Address(uint32_t address, uint8_t bit = 255, uint8_t station = 0, int dataType = 0)
{
    AddressNode node;
    node.m_DeviceNumber = kDevice;
    node.m_AddressNumber = address;
    node.m_BitNumber = bit;
    node.m_StationNumber = station;
    node.m_DataType = dataType;
    return node;
}

// The data type is not carried into the record; only the key holds it, so a write has to pass the
// key along with the record.
MonitorValueRecord ValueAt(const AddressNode& node)
{
    MonitorValueRecord value;
    value.m_DeviceNumber = node.m_DeviceNumber;
    value.m_AddressNumber = node.m_AddressNumber;
    value.m_BitNumber = node.m_BitNumber;
    value.m_StationNumber = node.m_StationNumber;
    return value;
}

ValueMapRecord Addresses(std::initializer_list<AddressNode> nodes)
{
    ValueMapRecord map;
    for (const AddressNode& node : nodes)
    {
        // The record is made from the node it is stored under, so key and record name the same
        // address.
        map.SetAt(node, new MonitorValueRecord(ValueAt(node)));
    }
    return map;
}

LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToSlot(SLOT_DATA_ACQUISITION, message, wParam, lParam);
}

// Sends the record's address, so the library can fill the caller's own object. The overload is
// chosen for any named variable whose type is not exactly LPARAM: a literal such as 5 is sent as a
// value, but an int variable is sent as a pointer to it. Keep that in mind when replacing a
// literal with a variable.
template <class Record> LRESULT Send(UINT message, WPARAM wParam, Record& record)
{
    return Send(message, wParam, reinterpret_cast<LPARAM>(&record));
}

// Delivers what waits in this thread's queue, due timers included, and returns as soon as the
// queue is empty. PeekMessage does not block, so a cycle that posts nothing does not hang the
// test.
void PumpPosted()
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&message);
}

// What SLOT_ONLINE was told, copied while each report lasted.
struct Reports
{
    // The kind decides which member is filled: the station table for ACQUISITION_KIND_HOST, the
    // values for the other kinds. The other member stays empty.
    struct Data
    {
        WPARAM kind;
        ValueMapRecord values;
        StationTable stations;
    };
    std::vector<Data> data;
    std::vector<std::pair<WPARAM, OnlineScreenData>> screens;
    std::vector<std::pair<WPARAM, OnlineScreenData>> popups;
    int lost = 0;
    std::vector<LPARAM> silentStations;

    // The pointer in lParam is good only while the message is handled, so each branch copies the
    // whole record before returning. The answer is 1 whatever the message was.
    LRESULT Take(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_ONLINE_MONITOR_DATA)
        {
            Data copy{wParam, {}, {}};
            // The host kind passes a StationTable where the others pass a ValueMapRecord. The cast
            // must follow the kind, or the memory is read as the wrong type.
            if (wParam == ACQUISITION_KIND_HOST)
                copy.stations = *reinterpret_cast<const StationTable*>(lParam);
            else
                copy.values.CopyFrom(*reinterpret_cast<const ValueMapRecord*>(lParam));
            data.push_back(copy);
        }
        else if (message == WM_ONLINE_SCREEN_DATA)
            screens.emplace_back(wParam, *reinterpret_cast<const OnlineScreenData*>(lParam));
        else if (message == WM_ONLINE_UPDATE_MONITORS)
            popups.emplace_back(wParam, *reinterpret_cast<const OnlineScreenData*>(lParam));
        else if (message == WM_ONLINE_CONNECTION_LOST)
            ++lost;
        else if (message == WM_ONLINE_CHOOSE_STATION)
            silentStations.push_back(lParam);
        return 1;
    }
    // Searches from the newest report back and returns null when the kind was never reported. The
    // pointer leads into the vector, so the next report may invalidate it; take it again after
    // each RunCycle.
    const Data* LastOf(WPARAM kind) const
    {
        for (auto at = data.rbegin(); at != data.rend(); ++at)
            if (at->kind == kind)
                return &*at;
        return nullptr;
    }
    int CountOf(WPARAM kind) const
    {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Data& entry : data)
            count += entry.kind == kind;
        return count;
    }
};

class DataAcquisitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // The recording window takes its slot before the library is loaded, so no report can come
        // too early to be recorded.
        m_process.Table().RegisterSlot(SLOT_ONLINE, m_online.Handle());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    void Connect()
    {
        ASSERT_EQ(Send(WM_DAQ_CONNECT, 0, m_settings), 1);
    }
    // Asks for one cycle and then delivers what it left in the queue, so the reports are complete
    // when this returns.
    void RunCycle()
    {
        Send(WM_DAQ_PANEL_RUN_CYCLE);
        PumpPosted();
    }
    // Fixes a word in the panel's memory. From then on it no longer runs with the cycles, which
    // makes the expected values exact.
    void SetWord(uint32_t address, uint16_t value, uint8_t station = 0, bool valid = true)
    {
        PanelWord word;
        word.m_DeviceNumber = kDevice;
        word.m_StationNumber = station;
        word.m_AddressNumber = address;
        word.m_Value = value;
        word.m_Valid = valid;
        ASSERT_EQ(Send(WM_DAQ_PANEL_SET_WORD, 0, word), 1);
    }
    // Asks the panel anew on each call, so a state stored earlier does not follow later changes.
    PanelState State()
    {
        PanelState state;
        Send(WM_DAQ_PANEL_GET_STATE, 0, state);
        return state;
    }
    const MonitorValueRecord* ValueOf(const ValueMapRecord& values, const AddressNode& key)
    {
        return values.Find(key);
    }

    SlotTableProcess m_process;
    Reports m_reports;
    // The window's callback writes to m_reports, so m_reports is declared first: it is built
    // before the window and destroyed after it.
    RecordingWindow m_online{[this](UINT message, WPARAM wParam, LPARAM lParam) {
        return m_reports.Take(message, wParam, lParam);
    }};
    HINSTANCE m_library = nullptr;
    CommunicationSettings m_settings;
};

TEST_F(DataAcquisitionTest, LoadingRegistersSlot22AndFreeingWhileConnectedEmptiesIt)
{
    HWND window = GetSlotWindow(SLOT_DATA_ACQUISITION);
    ASSERT_NE(window, nullptr);
    Connect();
    // A started kind leaves acquisition running, so the library is freed in its busiest state and
    // not while idle.
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);

    AfxFreeLibrary(m_library);
    m_library = nullptr;
    EXPECT_EQ(GetSlotWindow(SLOT_DATA_ACQUISITION), nullptr);
    EXPECT_FALSE(IsWindow(window));
    PumpPosted(); // a timer of the freed library must not fire
    EXPECT_TRUE(m_reports.data.empty());
}

TEST_F(DataAcquisitionTest, NothingIsServedBeforeAConnectionAndARefusedConnectStaysOff)
{
    // These requests come before any connection and have to be refused; the same messages succeed
    // in the other tests once Connect has run.
    EXPECT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 5), 0);
    EXPECT_EQ(Send(WM_DAQ_BEGIN_PAUSE_CHANGE), 0);
    // The literal 0 picks the plain overload and arrives as a null pointer, while m_settings
    // arrives as an address.
    EXPECT_EQ(Send(WM_DAQ_CONNECT, 0, 0), 0); // no settings

    Send(WM_DAQ_PANEL_REFUSE_CONNECT, 1);
    EXPECT_EQ(Send(WM_DAQ_CONNECT, 0, m_settings), 0);
    EXPECT_EQ(State().m_Connected, 0);
    Send(WM_DAQ_PANEL_REFUSE_CONNECT, 0);
    // A wParam of 1 connects the panel already paused, which the state below confirms.
    EXPECT_EQ(Send(WM_DAQ_CONNECT, 1, m_settings), 1);
    EXPECT_EQ(State().m_Connected, 1);
    EXPECT_EQ(State().m_Paused, 1);

    EXPECT_EQ(Send(WM_DAQ_DISCONNECT, 0, m_settings), 1);
    EXPECT_EQ(State().m_Connected, 0);
    // Disconnecting also drops the started kinds, so they have to be started again after a new
    // connection. A reconnection after a loss keeps them.
    EXPECT_EQ(State().m_StartedKinds, 0u);
}

TEST_F(DataAcquisitionTest, RegisteredAddressesAreReportedEachCycleWithThePanelsWords)
{
    Connect();
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
    SetWord(10, 0x1234);
    SetWord(11, 0x5678);
    // 0x0004 has only bit 2 set, so the watched Address(20, 2) has to read 1 and not the whole
    // word's 4.
    SetWord(20, 0x0004);
    ValueMapRecord watched = Addresses({Address(10), Address(20, 2), Address(30)});
    ASSERT_EQ(Send(WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_REGISTERS, watched), 1);
    EXPECT_EQ(Send(WM_DAQ_RUN_KIND, ACQUISITION_KIND_REGISTERS), 1);

    RunCycle();
    const Reports::Data* report = m_reports.LastOf(ACQUISITION_KIND_REGISTERS);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->values.m_Values.GetCount(), 3);
    const MonitorValueRecord* word = ValueOf(report->values, Address(10));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->m_FirstWordValue, 0x1234);
    EXPECT_EQ(word->m_SecondWordValue, 0x5678); // the next word, for a 32-bit type
    EXPECT_EQ(word->m_FirstWordValid, 1);
    EXPECT_EQ(word->m_AddressNumber, 10u);
    const MonitorValueRecord* bit = ValueOf(report->values, Address(20, 2));
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->m_FirstWordValue, 1);
    EXPECT_EQ(bit->m_BitNumber, 2);

    // A word nobody set runs with the panel.
    const double running = ValueOf(report->values, Address(30))->m_FirstWordValue;
    // The earlier value was copied into a number first, because this cycle adds a report and may
    // move the ones the old pointer leads to. A word never set grows by one with each cycle.
    RunCycle();
    EXPECT_EQ(ValueOf(m_reports.LastOf(ACQUISITION_KIND_REGISTERS)->values, Address(30))->m_FirstWordValue,
              running + 1);
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 2);

    // Asked directly: an empty record gets the registered addresses, a filled one its own keys.
    ValueMapRecord all;
    ASSERT_EQ(Send(WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERS, all), 1);
    EXPECT_EQ(all.m_Values.GetCount(), 3);
    // Word 11 was never registered. Its value shows that a filled record is read from the panel by
    // its own keys and not looked up in the watched set.
    ValueMapRecord one = Addresses({Address(11)});
    ASSERT_EQ(Send(WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERS, one), 1);
    ASSERT_EQ(one.m_Values.GetCount(), 1);
    EXPECT_EQ(ValueOf(one, Address(11))->m_FirstWordValue, 0x5678);
}

TEST_F(DataAcquisitionTest, AtMostThirtyTwoAddressesAreAcquiredForAKind)
{
    Connect();
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_WORD_BLOCKS), 1);
    ValueMapRecord rows;
    // Addresses 0 to 31 make exactly 32 keys, the largest set accepted. The records keep their
    // defaults, because the keys alone name what is acquired.
    for (uint32_t address = 0; address < 32; ++address)
        rows.SetAt(Address(address), new MonitorValueRecord);
    EXPECT_EQ(Send(WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_WORD_BLOCKS, rows), 1);
    // The 33rd key makes the library refuse the whole set. It does not cut it to 32, and the set
    // registered before stays in force.
    rows.SetAt(Address(32), new MonitorValueRecord);
    EXPECT_EQ(Send(WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_WORD_BLOCKS, rows), 0);
    EXPECT_EQ(State().m_AddressCounts[ACQUISITION_KIND_WORD_BLOCKS], 32); // the previous set stays
}

TEST_F(DataAcquisitionTest, WrittenValuesLandInTheWordsOfTheirType)
{
    Connect();
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_WORD_BLOCKS), 1);
    // A negative first means the write is refused and the word must still hold 0. A negative
    // second means the second word is not compared.
    struct WriteCase
    {
        WPARAM kind;
        AddressNode key;
        double value;
        LRESULT answer;
        double first;
        double second;
    };
    // This has to be a variable: the record overload then sends its address, whereas a literal 3
    // would be sent as the pointer itself.
    int blockType = 3;
    ASSERT_EQ(Send(WM_DAQ_SET_DATA_TYPE, ACQUISITION_KIND_WORD_BLOCKS, blockType), 1);
    // The words follow the type in the key: -123 as type 4 gives 0xF123, a sign digit F before
    // three decimal digits, and 1.5 as type 6 is the float 0x3FC00000, low word first. For word
    // blocks the told type 3 wins over the key's 0, which would refuse -2; as 32 bits it is
    // 0xFFFFFFFE, so 0xFFFE and 0xFFFF.
    const WriteCase cases[] = {
        {ACQUISITION_KIND_REGISTERS, Address(100, 255, 0, 1), -1, 1, 0xFFFF, -1},
        {ACQUISITION_KIND_REGISTERS, Address(110, 255, 0, 4), -123, 1, 0xF123, -1},
        {ACQUISITION_KIND_REGISTERS, Address(120, 255, 0, 6), 1.5, 1, 0x0000, 0x3FC0},
        {ACQUISITION_KIND_REGISTERS, Address(130, 255, 0, 0), 70000, 0, -1, -1}, // outside the type
        {ACQUISITION_KIND_WORD_BLOCKS, Address(140, 255, 0, 0), -2, 1, 0xFFFE, 0xFFFF}, // the told type
        {ACQUISITION_KIND_REGISTERS, Address(150, 5), 1, 1, 1, -1},
        {ACQUISITION_KIND_REGISTERS, Address(160, 5), 2, 0, -1, -1}, // a bit takes 0 or 1
    };
    for (const WriteCase& c : cases)
    {
        // Both words are set to 0 first. An unset word would run with the panel, and a refused
        // write could not be told from a changed value.
        SetWord(c.key.m_AddressNumber, 0);
        SetWord(c.key.m_AddressNumber + 1, 0);
        MonitorValueRecord value = ValueAt(c.key);
        value.m_FirstWordValue = c.value;
        ValueMapRecord write;
        write.SetAt(c.key, new MonitorValueRecord(value));
        EXPECT_EQ(Send(WM_DAQ_WRITE_VALUES, c.kind, write), c.answer) << c.key.m_AddressNumber;

        // Reads the value back from the panel through a new record, so the check does not merely
        // see the number that was sent.
        ValueMapRecord read = Addresses({c.key});
        ASSERT_EQ(Send(WM_DAQ_GET_VALUES, c.kind, read), 1);
        const MonitorValueRecord* now = read.Find(c.key);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->m_FirstWordValue, c.first < 0 ? 0 : c.first) << c.key.m_AddressNumber;
        if (c.second >= 0)
        {
            EXPECT_EQ(now->m_SecondWordValue, c.second) << c.key.m_AddressNumber;
        }
    }
}

TEST_F(DataAcquisitionTest, A32BitValueIsWrittenInTheEditorsWordOrder)
{
    struct OrderCase
    {
        uint16_t wordOrder;
        uint8_t device;
        double first;
        double second;
    };
    // Order 0 puts the low word 0x5678 first and order 1 the high word 0x1234. Order 2 leaves it
    // to the device: 133 and 145 start with the low word, 134 with the high one.
    const OrderCase cases[] = {{0, 200, 0x5678, 0x1234}, {1, 3, 0x1234, 0x5678}, {2, 133, 0x5678, 0x1234},
                               {2, 145, 0x5678, 0x1234}, {2, 134, 0x1234, 0x5678}};
    for (const OrderCase& c : cases)
    {
        // The order travels in the settings and takes effect on connecting, so each case connects
        // anew and disconnects at its end.
        m_settings.m_field22 = c.wordOrder;
        ASSERT_EQ(Send(WM_DAQ_CONNECT, 0, m_settings), 1);
        ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
        AddressNode key = Address(500, 255, 0, 2);
        key.m_DeviceNumber = c.device;
        MonitorValueRecord value = ValueAt(key);
        // The record holds a double, which represents every 32-bit integer exactly, so no digit is
        // lost on the way.
        value.m_FirstWordValue = 0x12345678;
        ValueMapRecord write;
        write.SetAt(key, new MonitorValueRecord(value));
        ASSERT_EQ(Send(WM_DAQ_WRITE_VALUES, ACQUISITION_KIND_REGISTERS, write), 1);
        ValueMapRecord read = Addresses({key});
        ASSERT_EQ(Send(WM_DAQ_GET_VALUES, ACQUISITION_KIND_REGISTERS, read), 1);
        EXPECT_EQ(read.Find(key)->m_FirstWordValue, c.first) << c.wordOrder << " " << int(c.device);
        EXPECT_EQ(read.Find(key)->m_SecondWordValue, c.second) << c.wordOrder << " " << int(c.device);
        Send(WM_DAQ_DISCONNECT, 0, m_settings);
    }
}

TEST_F(DataAcquisitionTest, ScreenChangesAndPopupsAreReportedOnTheNextCycle)
{
    Connect();
    // The panel starts on the first screen the editor names.
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_SCREEN_TRACKING, 4), 1);
    RunCycle();
    ASSERT_EQ(m_reports.screens.size(), 1u);
    EXPECT_EQ(m_reports.screens[0].first, static_cast<WPARAM>(ACQUISITION_KIND_SCREEN_TRACKING));
    EXPECT_EQ(m_reports.screens[0].second.m_ScreenNumber, 4);
    // Only the first screen named after connecting counts. The second start names 5, but the panel
    // stays on 4.
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_SCREEN_TRACKING, 5), 1);
    EXPECT_EQ(State().m_ScreenNumber, 4);

    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 7), 1);
    EXPECT_TRUE(m_reports.screens.size() == 1u); // reported by the cycle, not during the request
    // Both screen kinds are now started, yet the change to 7 is reported once, under the
    // base-screen kind.
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_BASE_SCREEN, 7), 1);
    RunCycle();
    ASSERT_EQ(m_reports.screens.size(), 2u);
    EXPECT_EQ(m_reports.screens[1].first, static_cast<WPARAM>(ACQUISITION_KIND_BASE_SCREEN));
    EXPECT_EQ(m_reports.screens[1].second.m_ScreenNumber, 7);

    PanelPopups popups;
    // A 0 marks an empty popup place, so ShowsPopup(0) has to be false although the array contains
    // one.
    popups.m_Screens = {1001, 0, 1003};
    ASSERT_EQ(Send(WM_DAQ_PANEL_SHOW_POPUPS, 0, popups), 1);
    RunCycle();
    ASSERT_EQ(m_reports.popups.size(), 1u);
    EXPECT_TRUE(m_reports.popups[0].second.ShowsPopup(1003));
    EXPECT_FALSE(m_reports.popups[0].second.ShowsPopup(0));

    // A new base screen closes the popups; the panel refuses screens it was told to, and numbers
    // outside 1 to 65535.
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 8), 1);
    RunCycle();
    ASSERT_EQ(m_reports.popups.size(), 2u);
    EXPECT_FALSE(m_reports.popups[1].second.ShowsPopup(1001));
    // The wParam says whether to refuse and the lParam which screen. Screen 0 stands for every
    // screen, as the request with 0 further down uses it.
    Send(WM_DAQ_PANEL_REFUSE_SCREEN, 1, 9);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 9), 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 0), 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 65536), 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, -3), 0);
    Send(WM_DAQ_PANEL_REFUSE_SCREEN, 1, 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 10), 0);
    // None of the refused requests moved the panel, so it still shows 8, the last screen accepted.
    EXPECT_EQ(State().m_ScreenNumber, 8);
    // Lifting the refusal for every screen also forgets the one for screen 9, which is why 9 is
    // accepted next.
    Send(WM_DAQ_PANEL_REFUSE_SCREEN, 0, 0);
    EXPECT_EQ(Send(WM_DAQ_CHANGE_SCREEN, 0, 9), 1);
}

// The counts add up over the whole test, so each expected number is the one before plus the cycles
// in which the kind was really served.
TEST_F(DataAcquisitionTest, SuspendedPausedOrStoppedKindsAreNotReported)
{
    Connect();
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_WORD_BLOCKS), 1);
    // Only this kind rests; the registers are still reported in the same cycle, once, and the word
    // blocks not at all.
    EXPECT_EQ(Send(WM_DAQ_SUSPEND_KIND, ACQUISITION_KIND_WORD_BLOCKS), 1);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 1);
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_WORD_BLOCKS), 0);
    EXPECT_EQ(Send(WM_DAQ_RESUME_KIND, ACQUISITION_KIND_WORD_BLOCKS), 1);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_WORD_BLOCKS), 1);

    // The pause, bracketed as the online window changes it.
    ASSERT_EQ(Send(WM_DAQ_BEGIN_PAUSE_CHANGE), 1);
    // The cycle after this adds nothing: the registers stay at the 2 reports of the first two
    // cycles.
    EXPECT_EQ(Send(WM_DAQ_SET_PAUSE, 1), 1);
    EXPECT_EQ(Send(WM_DAQ_END_PAUSE_CHANGE), 1);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 2);
    Send(WM_DAQ_SET_PAUSE, 0);
    // Suspends the whole acquisition and not one kind. The kinds stay started, so after the resume
    // the next cycle brings the third report without a new start.
    Send(WM_DAQ_SUSPEND, 0, m_settings);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 2);
    Send(WM_DAQ_RESUME, 0, m_settings);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 3);

    EXPECT_EQ(Send(WM_DAQ_STOP_KIND, ACQUISITION_KIND_REGISTERS), 1);
    // The kind is no longer started, so stopping it again or suspending it answers 0.
    EXPECT_EQ(Send(WM_DAQ_STOP_KIND, ACQUISITION_KIND_REGISTERS), 0);
    EXPECT_EQ(Send(WM_DAQ_SUSPEND_KIND, ACQUISITION_KIND_REGISTERS), 0);
    RunCycle();
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 3);
    // The numbers 0 and 32 are refused as kinds even though the panel is connected.
    EXPECT_EQ(Send(WM_DAQ_START_KIND, 0), 0);
    EXPECT_EQ(Send(WM_DAQ_START_KIND, 32), 0);
}

TEST_F(DataAcquisitionTest, ALostConnectionIsReportedAfterEachFailedReconnection)
{
    Connect();
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
    // The wParam is how many later reconnections fail: with 1, the first attempt below fails and
    // the second succeeds.
    ASSERT_EQ(Send(WM_DAQ_PANEL_LOSE_CONNECTION, 1), 1);
    RunCycle();
    EXPECT_EQ(m_reports.lost, 1);
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 0);
    RunCycle();
    EXPECT_EQ(m_reports.lost, 1); // once per loss

    // The failed attempt makes the loss due for reporting again, so the next cycle raises the
    // count from 1 to 2.
    EXPECT_EQ(Send(WM_DAQ_RECONNECT, 0), 0);
    RunCycle();
    EXPECT_EQ(m_reports.lost, 2);
    EXPECT_EQ(Send(WM_DAQ_RECONNECT, 0), 1);
    RunCycle();
    EXPECT_EQ(m_reports.lost, 2);
    EXPECT_EQ(m_reports.CountOf(ACQUISITION_KIND_REGISTERS), 1); // the kinds survive a reconnection
}

TEST_F(DataAcquisitionTest, ASilentStationIsReportedOnceAndItsWordsAreNotAvailable)
{
    Connect();
    StationTable stations;
    stations.m_Stations.SetSize(StationTable::STATION_COUNT);
    ASSERT_EQ(Send(WM_DAQ_SET_STATION_TABLE, ACQUISITION_KIND_HOST, stations), 1);
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_HOST), 1);
    ASSERT_EQ(Send(WM_DAQ_START_KIND, ACQUISITION_KIND_REGISTERS), 1);
    // Both keys name word 10 and differ only in the station, so any difference in validity comes
    // from the station alone.
    ValueMapRecord watched = Addresses({Address(10, 255, 4), Address(10, 255, 5)});
    ASSERT_EQ(Send(WM_DAQ_SET_ADDRESSES, ACQUISITION_KIND_REGISTERS, watched), 1);

    ASSERT_EQ(Send(WM_DAQ_PANEL_SILENT_STATION, 4, 1), 1);
    RunCycle();
    // The second cycle shows that the silence is not reported again while it lasts.
    RunCycle();
    EXPECT_EQ(m_reports.silentStations, std::vector<LPARAM>{4});
    const Reports::Data* report = m_reports.LastOf(ACQUISITION_KIND_REGISTERS);
    ASSERT_NE(report, nullptr);
    // A silent station's word remains in the report, marked -1 for not available, so a reader has
    // to look at the validity before using the value.
    EXPECT_EQ(ValueOf(report->values, Address(10, 255, 4))->m_FirstWordValid, -1);
    EXPECT_EQ(ValueOf(report->values, Address(10, 255, 5))->m_FirstWordValid, 1);
    const Reports::Data* host = m_reports.LastOf(ACQUISITION_KIND_HOST);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->stations.m_Stations.GetSize(), StationTable::STATION_COUNT);

    // Excluded, the station is asked for no more; its table comes back from the library.
    stations.m_Stations[4] = 1;
    ASSERT_EQ(Send(WM_DAQ_CHANGE_STATION_TABLE, ACQUISITION_KIND_HOST, stations), 1);
    StationTable back;
    ASSERT_EQ(Send(WM_DAQ_GET_VALUES, ACQUISITION_KIND_HOST, back), 1);
    EXPECT_TRUE(back.IsExcluded(4));
    EXPECT_FALSE(back.IsExcluded(5));
    // Station 6 falls silent but is excluded before the next cycle runs. The order matters: a
    // cycle in between would report it.
    ASSERT_EQ(Send(WM_DAQ_PANEL_SILENT_STATION, 6, 1), 1);
    stations.m_Stations[6] = 1;
    ASSERT_EQ(Send(WM_DAQ_CHANGE_STATION_TABLE, ACQUISITION_KIND_HOST, stations), 1);
    RunCycle();
    EXPECT_EQ(m_reports.silentStations, std::vector<LPARAM>{4});
    // Station numbers are kept in a byte, so 256 cannot name one and is refused.
    EXPECT_EQ(Send(WM_DAQ_PANEL_SILENT_STATION, 256, 1), 0);

    // A table longer than the stations is cut to them.
    stations.m_Stations.SetSize(300);
    ASSERT_EQ(Send(WM_DAQ_CHANGE_STATION_TABLE, ACQUISITION_KIND_HOST, stations), 1);
    EXPECT_EQ(State().m_StationTableSize, StationTable::STATION_COUNT);
}

} // namespace
