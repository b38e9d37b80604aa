// Each installed serializer with the installed screen-object library and device manager: the name an
// engineer gave a part is the name the part has again after its screen was saved and loaded, for a
// part on its own, one inside a part group and a group of operations, and the device manager names
// the part's address use after it.
#include "SavedScreenPair.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace LoadedPartNamesTests
{
constexpr uint32_t kMonitorsItsAddress = 2; // the lamp's address mode
constexpr int32_t kSetBit = 0; // the bit operations' first code

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// A part of the screen: its record as the editor holds it, and whether it lies in the part group.
struct NamedPart
{
    std::shared_ptr<PartsRecord> record;
    bool grouped;
};

// The name the screen-object library answers for the object.
CString NameOf(uint32_t reference)
{
    ObjectTextRecord text;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, Ptr(&text)) == 0)
        return "(no answer)";
    return text.m_Name;
}

// The names of the uses the device manager files for the address of the handle.
std::vector<std::string> UseNames(uint32_t handle)
{
    std::vector<std::string> names;
    ForEachUseOf(handle, [&](const AddressUseEntry& use) { names.emplace_back(use.m_Name); });
    return names;
}

class LoadedPartNames : public SavedScreenPair
{
protected:
    void SetUp() override
    {
        SavedScreenPair::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        for (const char* text : {"D300", "D301", "D302"})
        {
            m_handles.push_back(RegisterAddress(text));
            ASSERT_NE(m_handles.back(), 0u) << text;
        }
    }

    template <class Record> static std::shared_ptr<Record> Placed(const char* name, int x, int y)
    {
        auto record = std::make_shared<Record>();
        record->NameText() = name;
        record->m_OwnerKey = kScreenKey;
        record->m_StartPoint = CPoint(x, y);
        record->m_EndPoint = CPoint(x + 39, y + 29);
        return record;
    }

    std::shared_ptr<PartsRecord> Lamp(const char* name, uint32_t handle, int x, int y) const
    {
        auto lamp = Placed<LampRecord>(name, x, y);
        lamp->m_AddressMode = kMonitorsItsAddress;
        lamp->m_ReferenceHandle = handle;
        return lamp;
    }

    std::vector<NamedPart> Parts() const
    {
        auto shown = Placed<NumDisplayRecord>("Flow rate", 60, 6);
        shown->Address3138() = m_handles[1];
        auto pump = Placed<BitButtonRecord>("Pump start", 110, 6);
        pump->OperationAddress() = m_handles[0];
        pump->OperationCode() = kSetBit;
        auto sequence = Placed<MultiFunctionCommandRecord>("Start sequence", 160, 6);
        auto* step = new BitCommandRecord;
        step->m_TypeCode = 521;
        step->m_StartPoint = sequence->m_StartPoint;
        step->OperationAddress() = m_handles[0];
        step->OperationCode() = kSetBit;
        sequence->m_SubOperations.Add(step);
        return {{Lamp("Tank level", m_handles[0], 5, 6), false},
                {shown, false},
                {pump, false},
                {sequence, false},
                {Lamp("Valve open", m_handles[2], 5, 100), true}};
    }

    // The parts made in the library and saved on the screen, the grouped ones in one part group; then
    // every object released, as when the screen is closed.
    void SaveScreenOf(const std::vector<NamedPart>& parts)
    {
        ScreenFileRequest request;
        Describe(request);
        bool inGroup = false;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            if (parts[i].grouped != inGroup)
                request.m_Objects.InsertAt(
                    new CObjectGroupItem(inGroup ? kGroupEnd : kGroupBegin, 0, inGroup ? "" : "Valves"), 1,
                    -1);
            inGroup = parts[i].grouped;
            const int32_t number = static_cast<int32_t>(i + 1) << 16;
            CObjectGroupItem item(0, number, CString());
            ObjectPacket packet(parts[i].record.get(), &item);
            uint32_t reference = 0;
            ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                 reinterpret_cast<WPARAM>(&packet), Ptr(&reference)),
                      1)
                << i;
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, number, CString()), 1, -1);
        }
        if (inGroup)
            request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(GetParam().slot, WM_SER_SAVE_SCREEN, 0, Ptr(&request)), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, Ptr(&request)), 1);
    }

    // The names of the loaded screen's objects and part groups, in the screen's order.
    std::vector<std::string> LoadedNames()
    {
        ScreenFileRequest request;
        Describe(request);
        if (SendToSlot(GetParam().slot, WM_SER_LOAD_SCREEN, 0, Ptr(&request)) != 1)
            return {"(not loaded)"};
        std::vector<std::string> names;
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            request.m_Objects.GetItemKind(i, item, kind);
            if (kind == ITEM_GROUP_BEGIN)
                names.push_back("group " + std::string(item.GetName()));
            else if (kind != ITEM_GROUP_END)
                names.emplace_back(NameOf(item.GetReference()));
        }
        return names;
    }

    std::vector<uint32_t> m_handles;
};

TEST_P(LoadedPartNames, EveryPartKeepsItsNameAndItsAddressUsesCarryIt)
{
    const std::vector<NamedPart> parts = Parts();
    SaveScreenOf(parts);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(UseNames(m_handles[2]).empty()) << "the closed screen's uses are gone";

    const std::vector<std::string> expected = {"Tank level",     "Flow rate",    "Pump start",
                                               "Start sequence", "group Valves", "Valve open"};
    EXPECT_EQ(LoadedNames(), expected);
    EXPECT_EQ(UseNames(m_handles[1]), (std::vector<std::string>{"Flow rate"}));
    EXPECT_EQ(UseNames(m_handles[2]), (std::vector<std::string>{"Valve open"}));
    const std::vector<std::string> firstWord = UseNames(m_handles[0]);
    for (const char* name : {"Tank level", "Pump start", "Start sequence"})
        EXPECT_NE(std::find(firstWord.begin(), firstWord.end(), name), firstWord.end()) << name;
}

INSTANTIATE_TEST_SUITE_P(
    CurrentAndOlderFormat, LoadedPartNames,
    ::testing::ValuesIn(InstalledSerializers()));
} // namespace LoadedPartNamesTests
