// What the online monitors ask: the addresses used under a set of usage kinds, the station numbers in
// use, and the display rules handed to a caller's object.
#include "DeviceManagerFixture.h"

#include <set>

#include "Contracts/DeviceManager/DisplayRulesReceiver.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Records/Monitor/ValueMapRecord.h"

namespace
{
// Registers addresses and gives them uses through messages to the device manager, then reads what
// it put into a map or receiver object owned by the test. Set-up opens the devices with station
// mode 1, and the addresses of station devices are then written with a prefix such as "1:DR100".
// The manager fills the map or calls the receiver before Send returns, so each result is compared
// right after its request.
class MonitorListsTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        m_projectManager->m_StationMode = 1;
        ASSERT_EQ(Open(), 1);
    }
    // The second field is 900 + handle, so uses of different addresses differ there, while two
    // calls for one handle differ in the usage kind alone.
    void Use(AddressHandle handle, uint32_t usageKind)
    {
        ReferenceUse use{usageKind, 900 + handle, 0, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    }
    static std::set<std::string> Texts(const ValueMapRecord& map)
    {
        // The map promises no order for its walk, so the texts go into a sorted set before they
        // are compared.
        std::set<std::string> texts;
        for (POSITION at = map.m_Values.GetStartPosition(); at;)
        {
            AddressNode key;
            MonitorValueRecord* entry = nullptr;
            map.m_Values.GetNextAssoc(at, key, entry);
            texts.insert(std::string(entry->m_AddressText));
        }
        return texts;
    }
};

TEST_F(MonitorListsTest, UsedAddressesAreThoseOfTheScreenAndTheFurtherKinds)
{
    const AddressHandle onScreen = Register("1:DR100");
    Use(onScreen, 40);
    Use(onScreen, 41);
    Use(Register("2:DR100.03"), 41);
    Use(Register("1:DR200"), 42); // another screen: not listed
    Use(Register("PD5"), 4);      // a setting asked for with the screen
    Register("1:DR300");          // no uses

    ValueMapRecord monitor;
    // An entry left from an earlier answer: the request has to empty the map first, or a fourth
    // text would join the three expected below.
    AddressNode stale;
    stale.m_AddressNumber = 0x7777;
    monitor.SetAt(stale, new MonitorValueRecord);
    UsedAddressesRequest request;
    request.m_UsageKind = 41;
    // The further kind is the key, here 4, which brings in PD5. DR100 of station 1 has uses of
    // kinds 40 and 41 and is still listed once.
    request.m_FurtherKinds[4] = 0;
    ASSERT_EQ(SendWith(WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), monitor), 1);
    EXPECT_EQ(Texts(monitor), (std::set<std::string>{"1:DR 0100", "2:DR 0100.03", "PD 0005"}));

    AddressNode key;
    // The decimal digits of an address are stored as hexadecimal digits, so "2:DR100.03" is found
    // under address 0x100, bit 3, station 2.
    key.m_DeviceNumber = 0x10;
    key.m_BitNumber = 3;
    key.m_AddressNumber = 0x100;
    key.m_StationNumber = 2;
    MonitorValueRecord* bit = nullptr;
    ASSERT_TRUE(monitor.m_Values.Lookup(key, bit)) << "keyed by device, bit, address and station";
    EXPECT_EQ(bit->m_BitNumber, 3);
    EXPECT_EQ(bit->m_StationNumber, 2);
    EXPECT_EQ(bit->m_Value, -1) << "the monitor's own fields stay at their defaults";
    EXPECT_EQ(bit->m_FirstWordValid, 1);
    EXPECT_EQ(bit->m_SecondWordValid, 1);
    for (POSITION at = monitor.m_Values.GetStartPosition(); at;)
    {
        AddressNode filed;
        MonitorValueRecord* entry = nullptr;
        monitor.m_Values.GetNextAssoc(at, filed, entry);
        // Starts at -2 so that a request that writes nothing does not pass for a unit number.
        int32_t unit = -2;
        Send(WM_DM_GET_DEVICE_UNIT, filed.m_DeviceNumber, reinterpret_cast<LPARAM>(&unit));
        EXPECT_EQ(filed.m_Unit, unit) << entry->m_AddressText;
    }

    // No use has kind 99: the request still succeeds, and the three earlier entries are gone. A
    // null request or a null map gives 0.
    request.m_UsageKind = 99;
    request.m_FurtherKinds.RemoveAll();
    EXPECT_EQ(SendWith(WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), monitor), 1);
    EXPECT_EQ(monitor.m_Values.GetCount(), 0);
    EXPECT_EQ(Send(WM_DM_LIST_USED_ADDRESSES, 0, reinterpret_cast<LPARAM>(&monitor)), 0);
    EXPECT_EQ(Send(WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), 0), 0);
}

TEST_F(MonitorListsTest, StationsInUseAreCollectedOnceEach)
{
    Register("1:DR100");
    Register("1:DR200");
    Register("3:BX10");
    Register("PD5"); // a stationless device has no station to collect

    ValueMapRecord stations;
    EXPECT_EQ(Send(WM_DM_COLLECT_STATIONS, reinterpret_cast<WPARAM>(&stations)), 1);
    std::set<int> numbers;
    for (POSITION at = stations.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* entry = nullptr;
        stations.m_Values.GetNextAssoc(at, key, entry);
        EXPECT_EQ(key.m_StationNumber, entry->m_StationNumber);
        EXPECT_EQ(key.m_DeviceNumber, 0) << "the key holds the station only";
        numbers.insert(entry->m_StationNumber);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 3}));
    // Unlike the used-address list, this request adds to the map it is given. Stations 1 and 3 are
    // already there, so the second call answers 0 and leaves both entries.
    EXPECT_EQ(Send(WM_DM_COLLECT_STATIONS, reinterpret_cast<WPARAM>(&stations)), 0) << "nothing new";
    EXPECT_EQ(stations.m_Values.GetCount(), 2);
    EXPECT_EQ(Send(WM_DM_COLLECT_STATIONS, 0), 0);
}

class RuleCollector : public DisplayRulesReceiver
{
public:
    // Copies the widths during the call, so the test keeps no reference to the caller's table.
    // Part 0 is read unconditionally, so a rule needs at least one part.
    void TakeDisplayRules(const DisplayRuleTable& rules) override
    {
        ++m_calls;
        for (const auto& [name, rule] : rules)
            m_leadWidths[name] = rule.m_Parts[0].m_Width;
    }
    int m_calls = 0;
    std::map<std::string, int32_t> m_leadWidths;
};

TEST_F(MonitorListsTest, DisplayRulesGoToTheCallersObject)
{
    RuleCollector collector;
    EXPECT_EQ(Send(WM_DM_GET_DISPLAY_RULES, 0, reinterpret_cast<LPARAM>(&collector)), 1);
    EXPECT_EQ(collector.m_calls, 1);
    EXPECT_EQ(collector.m_leadWidths, (std::map<std::string, int32_t>{{"FILE", 3}}));
    EXPECT_EQ(Send(WM_DM_GET_DISPLAY_RULES), 0);
}
} // namespace
