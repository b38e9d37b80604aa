// Part addresses and trigger conditions: the action and condition texts, stepping a pasted part's
// addresses (with the message when the device manager refuses), remapping renumbered handles and the
// collection into the word and exact maps.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "Canvas.h"
#include "Records/Editor/EditorViewOptions.h"
#include "ScreenEntitiesSeries.h"

#include <map>
#include <string>
#include <vector>

#include "Records/Screens/AddressCollection.h"
#include "PartBases/CPartsObject.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "MessageBoxAnswerer.h"
#include "MessageParam.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestPart.h"

namespace PartAddressesTests
{
// In these tests bit number 255 makes a word address, while a small one such as 4 names a single
// bit.
DeviceAddress Address(uint8_t device, uint32_t number, int16_t bit)
{
    DeviceAddress address;
    address.m_DeviceNumber = device;
    address.m_AddressNumber = number;
    address.m_BitNumber = bit;
    return address;
}

// The first value tells what kind of entry it is and the second holds the address handle; an entry
// without the address kind is taken as a constant.
TextValuesEntry AddressEntry(uint32_t handle)
{
    TextValuesEntry entry;
    entry.m_Values[0] = TRIGGER_ENTRY_ADDRESS;
    entry.m_Values[1] = static_cast<int32_t>(handle);
    return entry;
}

// Runs the part functions against two slot doubles, one for the device manager and one for the
// trigger conditions. Both answer from the maps below, and a handle or condition that is not in
// its map answers 0, so a test fills the maps before it calls. What was asked, and in which order,
// is read back from the doubles' windows.
class PartAddressesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    LRESULT Devices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_DM_GET_ADDRESS: {
            auto found = m_addresses.find(static_cast<uint32_t>(wParam));
            if (found == m_addresses.end())
                return 0;
            *ParamAs<DeviceAddress>(lParam) = found->second;
            return 1;
        }
        // A device the test did not list gets a zero entry here, so the request succeeds with unit
        // 0.
        case WM_DM_GET_DEVICE_UNIT:
            *ParamAs<int32_t>(lParam) = m_flags[static_cast<uint8_t>(wParam)];
            return 1;
        // Moves the caller's address on in place; this is how the second word of a pair at 0x100
        // becomes 0x101.
        case WM_DM_NEXT_ADDRESS:
            ++ParamAs<DeviceAddress>(lParam)->m_AddressNumber;
            return 1;
        case WM_DM_GET_ADDRESS_TEXT:
            ParamAs<CString>(lParam)->Format("D%u", static_cast<unsigned>(wParam));
            return 1;
        // Adds 100 to the handle, so a stepped one is easy to tell: 7 becomes 107 and its text
        // "D107".
        case WM_DM_STEP_STATION:
            *ParamAs<uint32_t>(lParam) += 100;
            return 1;
        case WM_DM_CAN_STEP_ADDRESS:
            return m_canStep;
        // Uses are not counted here; tests read the handles from the messages the window received.
        case WM_DM_ADD_OBJECT_ADDRESS_USE:
        case WM_DM_REMOVE_OBJECT_ADDRESS_USE:
            return 1;
        // Looked up by address handle, unlike the unit request above, which goes by device number.
        case WM_DM_GET_ADDRESS_DEVICE_UNIT: {
            auto found = m_information.find(static_cast<uint32_t>(wParam));
            if (found == m_information.end())
                return 0;
            *ParamAs<int32_t>(lParam) = found->second; // one 32-bit word, as the device manager answers
            return 1;
        }
        default:
            return 0;
        }
    }

    LRESULT Conditions(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Both triggers' requests read the same map, so a condition number means the same
        // condition for trigger 1 and trigger 2.
        if (message == WM_TRIG_GET_CONDITION || message == WM_TRIG_GET_CONDITION_2)
        {
            auto found = m_conditions.find(static_cast<uint32_t>(wParam));
            if (found == m_conditions.end())
                return 0;
            *ParamAs<FigureTextRecord>(lParam) = found->second;
            return 1;
        }
        if (message == WM_TRIG_STORE_CONDITION || message == WM_TRIG_STORE_CONDITION_2)
        {
            // Keeps the last stored condition for the test to look at. The map is not changed, so
            // a later read gives the condition as it was set up.
            m_stored = *ParamAs<FigureTextRecord>(lParam);
            return 1;
        }
        // Step, prepare, release and text requests succeed without touching their parameters,
        // which leaves the caller's text as it was.
        return 1;
    }

    // The process comes first because the doubles are made from its table, and the maps stand
    // before the doubles whose handlers use them. Members are destroyed in reverse order, so the
    // handlers go before their data.
    SlotTableProcess m_process;
    std::map<uint32_t, DeviceAddress> m_addresses;
    std::map<uint8_t, int32_t> m_flags;
    LRESULT m_canStep = 1;
    std::map<uint32_t, int32_t> m_information; // handle: its device's unit
    std::map<uint32_t, FigureTextRecord> m_conditions;
    FigureTextRecord m_stored;
    SlotDouble m_devices{m_process.Table(), SLOT_DEVICE_MANAGER,
                         [this](UINT m, WPARAM w, LPARAM l) { return Devices(m, w, l); }};
    SlotDouble m_triggers{m_process.Table(), SLOT_TRIGGER_CONDITIONS,
                          [this](UINT m, WPARAM w, LPARAM l) { return Conditions(m, w, l); }};
};

TEST_F(PartAddressesTest, ActionTextsByKindAndTrigger)
{
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT, WPARAM wParam, LPARAM lParam) {
        // Writes the requested string number as the text, so an expected "3: <5175>" shows which
        // string was looked up.
        ParamAs<CString>(lParam)->Format("<%d>", static_cast<int>(wParam));
        return LRESULT(1);
    });
    // The same kind can read differently per trigger: kind 0 has a text for trigger 1 and none for
    // trigger 2, and kind 65 the other way round.
    const struct
    {
        int trigger;
        uint32_t kind;
        const char* text;
    } cases[] = {{1, 4, "0: <5180>"}, {1, 0, "3: <5175>"}, {2, 65, "3: <40484>"}, {2, 0, ""},
                 {1, 6, "6: <324>"},  {2, 7, "7: <49>"},   {1, 9, ""},          {1, 65, ""}};
    for (const auto& entry : cases)
    {
        BitButtonRecord record;
        PartFields::TriggerKind(record, entry.trigger) = entry.kind;
        // The earlier content shows that a kind without a text empties the string and does not
        // leave it alone.
        CString text("old");
        CPartsObject::GetTriggerActionText(&text, record.m_Trigger, entry.trigger);
        EXPECT_STREQ(text, entry.text) << entry.trigger << " kind " << entry.kind;
    }
    // The condition texts are not asked for a trigger that has none.
    BitButtonRecord record;
    PartFields::TriggerKind(record, 2) = 65;
    CString text;
    CPartsObject::GetTriggerConditionText(&text, record.m_Trigger, 1);
    CPartsObject::GetTriggerConditionText(&text, record.m_Trigger, 2);
    EXPECT_TRUE(m_triggers.Window().Received().empty());
}

TEST_F(PartAddressesTest, SteppingTriggersByKind)
{
    FigureTextRecord condition;
    condition.m_FirstTexts.Add(AddressEntry(7));
    m_conditions[11] = condition;
    BitButtonRecord record;
    PartFields::ConditionNumber(record, 1) = 11;
    IncrementSettings settings;

    PartFields::TriggerKind(record, 1) = 3; // evaluated by the library: stepped there, not read
    EXPECT_EQ(CPartsObject::StepStation(nullptr, settings), 0);
    CTestPart part;
    EXPECT_EQ(part.IncrementTrigger1Addresses(&record, settings), 1);
    EXPECT_TRUE(ReceivedInOrder(m_triggers.Window(), {WM_TRIG_STEP_CONDITION}));

    m_triggers.Window().Clear();
    // Kind 1 is stepped entry by entry: the condition is read, handle 7 becomes 107, the entry's
    // text and the condition's text are made anew, and the result is stored.
    PartFields::TriggerKind(record, 1) = 1;
    EXPECT_EQ(part.IncrementTrigger1Addresses(&record, settings), 1);
    EXPECT_TRUE(ReceivedInOrder(m_triggers.Window(), {WM_TRIG_GET_CONDITION, WM_TRIG_STORE_CONDITION}));
    EXPECT_EQ(m_stored.m_FirstTexts[0].m_Values[1], 107);
    EXPECT_STREQ(m_stored.m_FirstTexts[0].m_Text, "D107");
    EXPECT_STREQ(m_stored.m_FirstConditionText, "D107");
    // The store names the part's trigger block, which carries the condition number.
    EXPECT_EQ(m_triggers.Window().WParamsOf(WM_TRIG_STORE_CONDITION).front(),
              reinterpret_cast<WPARAM>(&record.m_Trigger));

    // The condition number is still 11, so the answer 0 comes from the kind alone.
    PartFields::TriggerKind(record, 1) = 7;
    EXPECT_EQ(part.IncrementTrigger1Addresses(&record, settings), 0);
}

TEST_F(PartAddressesTest, AnAddressThatCannotBeSteppedShowsTheMessageAndFails)
{
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT message, WPARAM wParam, LPARAM lParam) {
        // Text number 249 is the one filled in; any other request leaves its string as it is, so a
        // wrong number would fail the text comparison below.
        if (message == WM_STR_GET_MESSAGE_TEXT && wParam == 249)
            *ParamAs<CString>(lParam) = "The address cannot be stepped.";
        return LRESULT(1);
    });
    MessageBoxAnswerer boxes;
    // With m_canStep at 1 neither call shows a box, so the one counted later comes from the
    // refusal.
    EXPECT_EQ(CPartsObject::IncrementAddress(0, 5), 1);
    EXPECT_EQ(CPartsObject::IncrementAddress(7, 5), 1);
    EXPECT_EQ(boxes.Count(), 0u);
    m_canStep = 0;
    EXPECT_EQ(CPartsObject::IncrementAddress(7, 5), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "The address cannot be stepped.");
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);
}

TEST_F(PartAddressesTest, RemappingReplacesKnownHandlesAndStoresOnlyAChangedCondition)
{
    FigureTextRecord condition;
    // Trigger 2's condition has its address in the second list, so remapping must go through that
    // list too.
    condition.m_SecondTexts.Add(AddressEntry(7));
    m_conditions[12] = condition;
    CTestPart part;
    part.Record().m_ReferenceHandle = 3;
    PartFields::TriggerKind(part.Record(), 2) = 1;
    PartFields::ConditionNumber(part.Record(), 2) = 12;

    AddressHandleMap empty;
    EXPECT_EQ(part.CollectReferences(&empty), 0);
    AddressHandleMap unrelated;
    // The map does not know handle 7, so the condition comes through unchanged and must not be
    // stored.
    unrelated[99] = 5;
    EXPECT_EQ(CPartsObject::RemapConditionHandles(part.Record(), 2, unrelated), 0);
    EXPECT_EQ(m_triggers.Window().Count(WM_TRIG_STORE_CONDITION_2), 0);

    AddressHandleMap handles;
    // Handle 3 is the part's own reference and 7 lies inside its condition; one call has to
    // replace both.
    handles[3] = 30;
    handles[7] = 70;
    m_triggers.Window().Clear();
    EXPECT_EQ(part.CollectReferences(&handles), 1);
    EXPECT_EQ(part.Record().m_ReferenceHandle, 30u);
    // Trigger 1 has kind 0 and is not read.
    EXPECT_TRUE(ReceivedInOrder(m_triggers.Window(),
                                {WM_TRIG_GET_CONDITION_2, WM_TRIG_PREPARE_CONDITION_2, WM_TRIG_STORE_CONDITION_2}));
    EXPECT_EQ(m_stored.m_SecondTexts[0].m_Values[1], 70);
    EXPECT_STREQ(m_stored.m_SecondTexts[0].m_Text, "D70");
}

TEST_F(PartAddressesTest, CollectionEntersWordsBitsAndDevicesByTheirRules)
{
    // Mode 1 collects into the word map and mode 2 into the exact map; the last two columns are
    // the sizes expected. A bit address enters one word even when two are asked for. Devices 0 and
    // 112, and device 100 with its flag set, enter nothing yet still answer 1. A flagged device's
    // bit in exact mode enters both maps.
    const struct
    {
        const char* name;
        DeviceAddress address;
        int32_t flag;
        int mode;
        int count;
        int words;
        int exact;
    } cases[] = {
        {"word address, two words", Address(3, 0x100, 255), 0, 1, 2, 2, 0},
        {"bit address, two words", Address(3, 0x100, 4), 0, 1, 2, 1, 0},
        {"exact mode", Address(3, 0x100, 255), 0, 2, 1, 0, 1},
        {"device 0", Address(0, 0x100, 255), 0, 1, 1, 0, 0},
        {"device 112", Address(112, 0x100, 255), 0, 1, 1, 0, 0},
        {"device 100 with a flag", Address(100, 0x100, 255), 1, 1, 1, 0, 0},
        {"flagged device bit in exact mode", Address(130, 0x100, 4), 1, 2, 1, 1, 1},
        {"flagged device word", Address(130, 0x100, 255), 2, 1, 1, 1, 0},
    };
    for (const auto& entry : cases)
    {
        m_addresses[5] = entry.address;
        m_flags[entry.address.m_DeviceNumber] = entry.flag;
        // A new collection for each row, as entries would otherwise add up from row to row.
        AddressCollection collection;
        const uint32_t handle = 5;
        EXPECT_EQ(CPartsObject::CollectAddress(&handle, entry.mode, collection, entry.count), 1);
        EXPECT_EQ(collection.m_WordMap.GetCount(), entry.words) << entry.name;
        EXPECT_EQ(collection.m_ExactMap.GetCount(), entry.exact) << entry.name;
    }
    // Two words are consecutive address numbers.
    m_addresses[5] = Address(3, 0x100, 255);
    m_flags[3] = 0;
    AddressCollection collection;
    const uint32_t handle = 5;
    CPartsObject::CollectAddress(&handle, 1, collection, 2);
    // The map is asked for the second word by its key, since a count of 2 alone would not show
    // that it is 0x101.
    PackedDeviceAddress second;
    second.m_Device = 3;
    second.m_Address = 0x101;
    UINT bucket = 0;
    // GetAssocAt answers null for a key the map lacks; the bucket is an output it requires and is
    // not used here.
    EXPECT_NE(collection.m_WordMap.GetAssocAt(second, bucket), nullptr);
}

TEST_F(PartAddressesTest, AConditionsAddressEntriesAreRegisteredAndReleasedWithThePart)
{
    FigureTextRecord condition;
    condition.m_FirstTexts.Add(AddressEntry(7));
    TextValuesEntry constant;
    constant.m_Values[1] = 55; // not an address: no reference
    condition.m_FirstTexts.Add(constant);
    condition.m_FirstTexts.Add(AddressEntry(9));
    m_conditions[11] = condition;
    CTestPart part;
    part.Record().m_ReferenceHandle = 3;
    PartFields::ConditionNumber(part.Record(), 1) = 11;
    EXPECT_EQ(part.RegisterReferences(), 1);
    // The part's own handle comes first, then the condition's addresses in list order. The
    // constant's 55 must not appear, and the condition is followed although no trigger kind was
    // set.
    EXPECT_EQ(m_devices.Window().WParamsOf(WM_DM_ADD_OBJECT_ADDRESS_USE), (std::vector<WPARAM>{3, 7, 9}));

    m_triggers.Window().Clear();
    EXPECT_EQ(CPartsObject::ReleaseConditionAddressReferences(11, 1, part.Record()), 1);
    // Handle 3 is absent because this call gives back the condition's addresses and not the part's
    // own.
    EXPECT_EQ(m_devices.Window().WParamsOf(WM_DM_REMOVE_OBJECT_ADDRESS_USE), (std::vector<WPARAM>{7, 9}));
    // The condition has to be read before it is released, as its entries name the handles to give
    // back.
    EXPECT_TRUE(ReceivedInOrder(m_triggers.Window(), {WM_TRIG_GET_CONDITION, WM_TRIG_RELEASE_CONDITION}));
}

TEST_F(PartAddressesTest, AConditionsWordCountComesFromItsDevicesUnit)
{
    FigureTextRecord condition;
    for (uint32_t handle : {21u, 22u, 23u, 24u})
        condition.m_FirstTexts.Add(AddressEntry(handle));
    m_conditions[11] = condition;
    m_information[21] = 1; // two words
    m_information[22] = 1;
    m_information[23] = 0; // one word
    m_information[24] = 7; // another unit keeps the count before it
    for (uint32_t handle : {21u, 22u, 23u, 24u})
        m_addresses[handle] = Address(3, handle * 100, 255);
    m_flags[3] = 0;
    AddressCollection collection;
    EXPECT_EQ(CPartsObject::CollectConditionAddresses(11, 1, collection), 1);
    EXPECT_EQ(collection.m_WordMap.GetCount(), 2 + 2 + 1 + 1);
    EXPECT_EQ(collection.m_ExactMap.GetCount(), 0);
    // A condition the library does not know answers 0.
    EXPECT_EQ(CPartsObject::CollectConditionAddresses(99, 1, collection), 0);
    ObjectListsRecord check;
    EXPECT_EQ(CPartsObject::CollectConditionAddresses(11, 1, check), 1);
    EXPECT_EQ(check.WordAddresses().GetCount(), 2 + 2 + 1 + 1) << "the object check's record collects alike";
}

// The series without trigger conditions leave the activation trigger as the record holds it: no text,
// no remapping, no label, none of its messages to the trigger-condition library.
TEST_F(PartAddressesTest, TheActivationTriggerIsLeftAloneWhereTheSeriesHasNoTriggerConditions)
{
    FigureTextRecord condition;
    condition.m_SecondTexts.Add(AddressEntry(7));
    m_conditions[12] = condition;
    AddressHandleMap handles;
    handles[7] = 70;
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(),
                                                &RaskScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        window.Initialize();
        // The window made for this series must be in the slot before the part functions are
        // called, as the expected results differ by series.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        m_triggers.Window().Clear();
        CTestPart part;
        PartFields::TriggerKind(part.Record(), 2) = 1;
        PartFields::ConditionNumber(part.Record(), 2) = 12;
        // The double answers the text request without writing, so a changed string means the
        // function itself touched it, and an unchanged one that it returned early.
        CString text("prefilled");
        CPartsObject::GetTriggerConditionText(&text, part.Record().m_Trigger, 2);
        const int remapped = CPartsObject::RemapConditionHandles(part.Record(), 2, handles);
        EditorViewOptions view;
        view.m_ShowTriggerTexts = 1;
        Canvas canvas(40);
        RECT rect = {0, 0, 40, 20};
        CPartsObject::DrawTriggerTextLabel(&canvas.dc, view, part.Record(), &rect, 2);
        const bool triggers = series->activationTriggers;
        EXPECT_EQ(text == "prefilled", !triggers) << series->name;
        EXPECT_EQ(remapped, triggers ? 1 : 0) << series->name;
        // Checked both ways: a series with activation triggers must send each of the four messages
        // at least once, the others none of them.
        for (UINT message : {WM_TRIG_GET_TEXT_2, WM_TRIG_GET_CONDITION_2, WM_TRIG_STORE_CONDITION_2,
                             WM_TRIG_PREPARE_CONDITION_2})
            EXPECT_EQ(m_triggers.Window().Count(message) > 0, triggers) << series->name << " " << message;
        // Empties the slot while the window still exists; it is destroyed at the end of this pass,
        // and the table would otherwise keep its dead handle.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}
} // namespace PartAddressesTests
