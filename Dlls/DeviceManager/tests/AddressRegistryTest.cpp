// The address registry: registration inside and outside the scopes, find-same with its station rules,
// release, and the index that answers find-same as the walk of the registry's map does.
#include "DeviceManagerFixture.h"

#include <iterator>
#include <random>
#include <set>

#include "AddressRegistry.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{
// Checks how addresses get, keep and lose their handles. The fixture tests send registrations
// through the slot, inside or outside a counted scope, and then look at the answer, the handle and
// the caller's record, which the slot may rewrite. Project settings and the screen objects'
// consent come from fakes whose answers the tests set. The index tests work on a bare
// AddressRegistry and compare its lookups with a plain walk of the same map.
class AddressRegistryTest : public DeviceManagerTest
{
protected:
    // The number holds the digits of the address text as nibbles: device 0x10 with 0x100 is what
    // DR100 parses to. Bit 255 stands for an address without a bit.
    DeviceAddress Address(uint8_t device, uint32_t number, uint8_t station = 0, int16_t bit = 255)
    {
        DeviceAddress address;
        address.m_DeviceNumber = device;
        address.m_AddressNumber = number;
        address.m_StationNumber = station;
        address.m_BitNumber = bit;
        return address;
    }
    // Takes the address by value, so what the slot writes into the record is lost here; tests that
    // check the rewritten record send the message themselves. A negative scope registers without
    // entering one, and a scope entered here is left again before returning.
    LRESULT RegisterIn(int scope, DeviceAddress address, AddressHandle& handle)
    {
        if (scope >= 0)
            Send(WM_DM_ENTER_SCOPE, scope);
        const LRESULT answer = Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                                    reinterpret_cast<LPARAM>(&handle));
        if (scope >= 0)
            Send(WM_DM_LEAVE_SCOPE, scope);
        return answer;
    }
};

TEST_F(AddressRegistryTest, HandlesAreNeverGivenOutAgain)
{
    ASSERT_EQ(Open(), 1);
    AddressHandle first = 0, again = 0;
    // The answer is 2 for a newly added address, 1 for one already present and 0 for a refusal.
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x10, 0x100), first), 2);
    // Outside a scope an address that is already registered is still found; it is the adding of
    // new ones that needs the scope.
    EXPECT_EQ(RegisterIn(-1, Address(0x10, 0x100), again), 1);
    EXPECT_EQ(again, first);
    AddressHandle second = 0;
    EXPECT_EQ(RegisterIn(DM_SCOPE_SCREEN_IMPORT, Address(0x10, 0x101), second), 2);
    EXPECT_EQ(Send(WM_DM_RELEASE_ADDRESS, first), 1);
    EXPECT_EQ(Send(WM_DM_RELEASE_ADDRESS, first), 0);
    AddressHandle third = 0;
    // The address of the first handle comes back under a new number above the second, so a handle
    // kept from before the release cannot come to mean another entry.
    EXPECT_EQ(RegisterIn(DM_SCOPE_PROJECT_COPY, Address(0x10, 0x100), third), 2);
    EXPECT_GT(third, second);
}

TEST_F(AddressRegistryTest, NewAddressesOnlyInsideTheReadingScopes)
{
    ASSERT_EQ(Open(), 1);
    for (int scope : {-1, DM_SCOPE_DIALOG, DM_SCOPE_DEVICE_REPLACEMENT, DM_SCOPE_BULK_CHANGE})
    {
        // Starting at 99 shows that a refusal resets the caller's handle to 0 and does not just
        // leave it alone.
        AddressHandle handle = 99;
        EXPECT_EQ(RegisterIn(scope, Address(0x10, 0x200), handle), 0) << scope;
        EXPECT_EQ(handle, 0u);
    }
    // Outside the ranges, and unknown devices, are refused with the check's answer.
    AddressHandle handle = 0;
    // The nibble A in 0x1A is no decimal digit, so the number is refused although 0x1A is small.
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x10, 0x1A), handle), DM_OUTSIDE_RANGE);
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x99, 0x1), handle), 0);
    EXPECT_EQ(Send(WM_DM_REGISTER_ADDRESS, 0, 0), 0);
}

TEST_F(AddressRegistryTest, ReadingMarksProvisionalAndARegistrationOutsideClearsIt)
{
    ASSERT_EQ(Open(), 1);
    AddressHandle handle = 0;
    RegisterIn(DM_SCOPE_READING, Address(0x10, 0x100), handle);
    DeviceAddress stored;
    ASSERT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, stored), 1);
    EXPECT_NE(stored.m_Flags & DeviceAddress::kProvisionalMark, 0u);
    AddressTextRequest request;
    request.m_AddressText = "DR100";
    AddressHandle found = 0;
    // No scope is open here, so the request can only find the address that reading has added.
    // Finding it this way takes the provisional mark off the stored address.
    EXPECT_EQ(
        Send(WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&found)),
        1);
    EXPECT_EQ(found, handle);
    SendWith(WM_DM_GET_ADDRESS, handle, stored);
    EXPECT_EQ(stored.m_Flags & DeviceAddress::kProvisionalMark, 0u);
}

TEST_F(AddressRegistryTest, StationsCountByTheRenumberingScope)
{
    m_projectManager->m_StationMode = 1;
    ASSERT_EQ(Open(), 1);
    AddressHandle atOne = 0, atTwo = 0, atThree = 0;
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x10, 0x100, 1), atOne), 2);
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x10, 0x100, 2), atTwo), 2);
    EXPECT_NE(atOne, atTwo);
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_STATION_RENUMBER);
    // Station 3 is not registered. With one renumbering scope open, the entry of another station
    // counts as the same address, so nothing is added even though the reading scope would allow
    // it.
    EXPECT_EQ(RegisterIn(DM_SCOPE_READING, Address(0x10, 0x100, 3), atThree), 1);
    // Either station may be the answer, because without an exact match it depends on the order in
    // which the entries are met.
    EXPECT_TRUE(atThree == atOne || atThree == atTwo);
    EXPECT_EQ(RegisterIn(-1, Address(0x10, 0x100, 2), atThree), 1);
    EXPECT_EQ(atThree, atTwo) << "the same station is the answer at once";
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_STATION_RENUMBER);
    AddressHandle none = 5;
    // With the scope entered twice even the exact station no longer matches, and outside the
    // reading scopes nothing can be added, so the handle is reset to 0.
    EXPECT_EQ(RegisterIn(-1, Address(0x10, 0x100, 2), none), 0) << "a second renumbering matches nothing";
    // The scope is counted, so it has to be left once for each time it was entered.
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_STATION_RENUMBER);
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_STATION_RENUMBER);
}

TEST_F(AddressRegistryTest, BitDevicesRegisterBitZeroAndMakersDevicesAreMapped)
{
    m_projectManager->m_ProtocolName = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";
    ASSERT_EQ(Open(), 1);
    AddressHandle handle = 0;
    DeviceAddress bit = Address(0x11, 0x10, 0, 5);
    // The messages are sent directly because RegisterIn would hand the slot a copy, and the
    // changes to bit and maker would not be seen.
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
    Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&bit), reinterpret_cast<LPARAM>(&handle));
    // The record came in with bit 5 and goes back with bit 0, the one registered for this device.
    EXPECT_EQ(bit.m_BitNumber, 0);
    DeviceAddress maker = Address(14, 0x1);
    Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&maker), reinterpret_cast<LPARAM>(&handle));
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
    EXPECT_EQ(maker.m_DeviceNumber, 3) << "the caller's record shows the mapped device";
}

// The mapping reads the project's protocol and port kind at every registration, through the two narrow
// answers, or through the whole settings from a project manager without the protocol request (the
// older series): either way a change between two registrations is seen by the second.
TEST_F(AddressRegistryTest, TheMappingFollowsTheProtocolNamedNowThroughTheNarrowAnswersOrTheWholeSettings)
{
    struct Step
    {
        const char* protocol;
        uint8_t portKind;
        // The device number expected in the caller's record after registering device 14; 14 itself
        // means that no mapping took place.
        uint8_t device;
    } steps[] = {{"Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)", 2, 3},
                 {"Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)", 2, 14},
                 {"Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)", 1, 3},
                 {"", 0, 14}};
    ASSERT_EQ(Open(), 1);
    for (const bool narrow : {true, false})
    {
        m_projectManager->m_script = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            // Returning false declines the message, so in the second round the two narrow requests
            // get no answer from the script.
            if (!narrow || (message != WM_PM_GET_PROTOCOL_NAMES && message != WM_PM_GET_MODEL_BYTE))
                return false;
            // The two requests return their result through different parameters: the protocol
            // names through the first, the byte through the second.
            if (message == WM_PM_GET_PROTOCOL_NAMES)
                *reinterpret_cast<CString*>(wParam) = m_projectManager->m_ProtocolName;
            else
                *reinterpret_cast<uint8_t*>(lParam) = m_projectManager->m_CommInterfaceCode;
            answer = 1;
            return true;
        };
        // Copies made before this round, such as those while opening, must not count, so the check
        // below uses the difference.
        const int wholeCopies = m_projectManager->Count(WM_PM_GET_PROJECT_SETTINGS);
        for (const Step& step : steps)
        {
            m_projectManager->m_ProtocolName = step.protocol;
            m_projectManager->m_CommInterfaceCode = step.portKind;
            // A fresh record is needed for each step, since the slot overwrites the device number
            // and a mapped 3 would otherwise be sent the next time.
            DeviceAddress maker = Address(14, 0x1);
            AddressHandle handle = 0;
            Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
            Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&maker), reinterpret_cast<LPARAM>(&handle));
            Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
            EXPECT_EQ(maker.m_DeviceNumber, step.device)
                << (narrow ? "narrow, " : "whole, ") << step.protocol << ", port kind " << int(step.portKind);
        }
        // With the narrow answers no settings are copied. Without them there is one copy for each
        // registration, four in all, so nothing is kept from one step to the next.
        EXPECT_EQ(m_projectManager->Count(WM_PM_GET_PROJECT_SETTINGS) - wholeCopies,
                  narrow ? 0 : static_cast<int>(std::size(steps)));
    }
    // The script refers to the loop variable narrow, which no longer exists, so it must be gone
    // before the fixture sends anything more.
    m_projectManager->m_script = nullptr;
}

// A screen load registers and uses every address of every part: neither an address of a device the
// table does not map nor a use of an address that is no controller tag copies the project's settings.
TEST_F(AddressRegistryTest, AnUnmappedAddressAndItsUsesCopyNoProjectSettings)
{
    // Under this protocol device 14 is mapped, so the zero copies below are not owed to a project
    // without a mapping.
    m_projectManager->m_ProtocolName = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";
    ASSERT_EQ(Open(), 1);
    const int wholeCopies = m_projectManager->Count(WM_PM_GET_PROJECT_SETTINGS);
    DeviceAddress word = Address(0x10, 0x100);
    AddressHandle handle = 0;
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
    Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&word), reinterpret_cast<LPARAM>(&handle));
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(word.m_DeviceNumber, 0x10);
    ScreenObjectRecord use;
    use.m_OwnerKey = 30;
    use.m_Objects.InsertAt(new CObjectGroupItem(501, 7 << 16, ""), 0, -1);
    EXPECT_EQ(SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, use), 1);
    EXPECT_EQ(m_projectManager->Count(WM_PM_GET_PROJECT_SETTINGS), wholeCopies);
}

TEST_F(AddressRegistryTest, UnknownHandlesResetOrLeaveTheOutValues)
{
    ASSERT_EQ(Open(), 1);
    // The record starts with values other than the defaults, so that a reset can be told from a
    // record left untouched.
    DeviceAddress out = Address(0x10, 0x5, 4, 3);
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, 77, out), 0);
    EXPECT_EQ(out.m_DeviceNumber, 0);
    EXPECT_EQ(out.m_BitNumber, 255);
    // Unlike the address record, the text and the unit keep what the caller had in them when the
    // handle is unknown.
    CString text = "kept";
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS_TEXT, 77, text), 0);
    EXPECT_EQ(text, "kept");
    int32_t unit = 9;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS_DEVICE_UNIT, 77, unit), 0);
    EXPECT_EQ(unit, 9);
    EXPECT_EQ(Send(WM_DM_CAN_STEP_ADDRESS, 1, 77), 0);
    EXPECT_EQ(Send(WM_DM_GET_ADDRESS, 1, 0), 0);
}

TEST_F(AddressRegistryTest, CanStepUntilTheLastAddressStopsMoving)
{
    ASSERT_EQ(Open(), 1);
    const AddressHandle handle = Register("DR9998");
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(Send(WM_DM_CAN_STEP_ADDRESS, 0, handle), 1);
    EXPECT_EQ(Send(WM_DM_CAN_STEP_ADDRESS, 1, handle), 1);
    // One step from 9998 reaches 9999, the last address; the second has nowhere to go.
    EXPECT_EQ(Send(WM_DM_CAN_STEP_ADDRESS, 2, handle), 0);
    // The negative step travels in an unsigned parameter and must be read back as signed: 9998
    // minus 3 is 9995, which exists.
    EXPECT_EQ(Send(WM_DM_CAN_STEP_ADDRESS, static_cast<WPARAM>(-3), handle), 1);
}

TEST_F(AddressRegistryTest, ReleaseAsksTheScreenObjectsWhenTheAddressIsUsed)
{
    ASSERT_EQ(Open(), 1);
    const AddressHandle handle = Register("DR100");
    ReferenceUse use{4, 9, 0, 0};
    ASSERT_EQ(SendWith(WM_DM_ADD_ADDRESS_USE, handle, use), 1);
    // The screen objects' answer becomes the answer to the release: 0 refuses it and keeps the
    // address, while 3 lets it go and is passed on unchanged.
    m_screenObjects->Answer(1110, 0);
    EXPECT_EQ(Send(WM_DM_RELEASE_ADDRESS, handle), 0);
    DeviceAddress stored;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, stored), 1) << "a refused release keeps the address";
    m_screenObjects->Answer(1110, 3);
    EXPECT_EQ(Send(WM_DM_RELEASE_ADDRESS, handle), 3);
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, stored), 0);
}

// The walk of the registry's map, as find-same is specified; the index must answer the same.
AddressHandle WalkFindSame(const AddressRegistry& registry, const DeviceAddress& wanted, int32_t stationMode,
                           int32_t renumber)
{
    AddressHandle answer = 0;
    for (POSITION at = registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* entry = nullptr;
        registry.GetNext(at, handle, entry);
        // Device, number and bit must agree before the station is looked at; flags play no part.
        if (entry->m_DeviceNumber != wanted.m_DeviceNumber ||
            entry->m_AddressNumber != wanted.m_AddressNumber || entry->m_BitNumber != wanted.m_BitNumber)
            continue;
        const bool sameStation = entry->m_StationNumber == wanted.m_StationNumber;
        // Outside station mode 1 the station is ignored and the last match of the walk wins. In
        // mode 1, renumbering 0 accepts the same station alone. Renumbering 1 returns the same
        // station at once and otherwise keeps the last match of another station. With renumbering
        // 2 no branch applies and the answer stays 0.
        if (stationMode != 1)
            answer = handle;
        else if (renumber == 0 && sameStation)
            answer = handle;
        else if (renumber == 1 && sameStation)
            return handle;
        else if (renumber == 1)
            answer = handle;
    }
    return answer;
}

TEST(AddressRegistryIndex, FindSameAnswersWhatTheWalkAnswers)
{
    AddressRegistry registry;
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(12);
    std::vector<DeviceAddress> added;
    for (int i = 0; i < 3000; ++i)
    {
        DeviceAddress address;
        // The ranges allow 3 * 40 * 4 * 2 = 960 different addresses for 3000 additions, so many
        // entries agree and the choice among them is really tested.
        address.m_DeviceNumber = static_cast<uint8_t>(random() % 3);
        address.m_AddressNumber = random() % 40;
        address.m_StationNumber = static_cast<uint8_t>(random() % 4);
        address.m_BitNumber = random() % 2 ? 255 : 3;
        registry.Add(address);
        // Removed addresses stay in this list, so find-same is also asked for ones that may have
        // no entry left.
        added.push_back(address);
        // The handle is drawn from 1 to i + 1 and may have been removed before, so repeated
        // removals are part of the mix.
        if (i % 7 == 0)
            registry.Remove(static_cast<AddressHandle>(random() % (i + 1) + 1));
    }
    for (const DeviceAddress& wanted : added)
    {
        for (int32_t stationMode : {0, 1})
        {
            for (int32_t renumber : {0, 1, 2})
            {
                ASSERT_EQ(registry.FindSame(wanted, stationMode, renumber),
                          WalkFindSame(registry, wanted, stationMode, renumber))
                    << int(wanted.m_DeviceNumber) << " " << wanted.m_AddressNumber << " station mode "
                    << stationMode << " renumbering " << renumber;
            }
        }
    }
}

// The ordered index meets exactly the handles a walk of the map finds for a device above a limit,
// after registrations and releases alike, and nothing once the registry is cleared.
TEST(AddressRegistryIndex, DeviceAddressesAboveALimitAreThoseTheWalkFinds)
{
    AddressRegistry registry;
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i)
    {
        DeviceAddress address;
        address.m_DeviceNumber = static_cast<uint8_t>(random() % 3);
        address.m_AddressNumber = random() % 40;
        address.m_BitNumber = random() % 2 ? 255 : 3;
        registry.Add(address);
        if (i % 5 == 0)
            registry.Remove(static_cast<AddressHandle>(random() % (i + 1) + 1));
    }
    // The numbers run from 0 to 39. Limit 38 therefore leaves just 39, while 39 and 40 leave
    // nothing above them.
    const uint32_t limits[] = {0, 10, 38, 39, 40};
    // Device 3 is not used in the registry, and -1 and 256 do not fit the 8-bit device number.
    // They must find nothing, so 256 may not be cut down to 0.
    for (int device : {-1, 0, 1, 2, 3, 256})
    {
        for (const uint32_t* limit : {static_cast<const uint32_t*>(nullptr), &limits[0], &limits[1],
                                      &limits[2], &limits[3], &limits[4]})
        {
            std::set<AddressHandle> walked;
            for (POSITION at = registry.GetStartPosition(); at;)
            {
                AddressHandle handle = 0;
                DeviceAddress* address = nullptr;
                registry.GetNext(at, handle, address);
                // The limit itself is excluded, and a null limit admits the device's addresses
                // whatever their number.
                if (address->m_DeviceNumber == device &&
                    (limit == nullptr || address->m_AddressNumber > *limit))
                    walked.insert(handle);
            }
            std::set<AddressHandle> met;
            // The callback returns true only for a handle it has already seen. A false result
            // therefore means that the search ran to its end without a repeat, and met then holds
            // what it visited.
            EXPECT_FALSE(registry.AnyOfDeviceAbove(
                device, limit, [&met](AddressHandle handle) { return !met.insert(handle).second; }))
                << "each handle is met once";
            EXPECT_EQ(met, walked) << "device " << device << ", limit " << (limit ? int(*limit) : -1);
            if (!walked.empty())
            {
                // Accepting just the highest handle shows that a true from the callback becomes
                // the result, wherever the index meets that handle.
                EXPECT_TRUE(registry.AnyOfDeviceAbove(
                    device, limit, [&walked](AddressHandle handle) { return handle == *walked.rbegin(); }));
            }
        }
    }
    registry.RemoveAll();
    // With no limit and a callback that accepts whatever it is given, a single entry left in the
    // index would make this true.
    EXPECT_FALSE(registry.AnyOfDeviceAbove(0, nullptr, [](AddressHandle) { return true; }));
}
} // namespace
