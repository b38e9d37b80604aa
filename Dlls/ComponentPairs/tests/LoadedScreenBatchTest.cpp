// Each installed serializer (the current format's, and the older formats' 4.50, 4.20 and 4.10 loads)
// with the installed device manager and screen-object library, each load in a fresh session of the
// library: a screen whose objects the library makes in one request gets the same objects under the same
// references and object numbers, and the device manager files the same address uses in the same order,
// as when a library that lacks that request has them made one request an object. The screen's lamps
// share addresses, two of them stand in a part group, and a bit button after them names two addresses
// and its on-state message, so that a batch which filed a part's uses out of turn, or took them before
// the part's own, differs.
#include "SavedScreenPair.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseEntry.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace LoadedScreenBatchTests
{
const char* const kAddresses[] = {"D100", "D200", "D100", "M5", "D200", "D300", "D100"};
// The lamps of the one part group, first and last: the lamps before it and after it are made a run each.
const size_t kGrouped[] = {3, 4};
// The bit button after the lamps: its word operation reads a second address, and its on state shows a
// message of the project's.
const char kButtonBit[] = "M7";
const char kButtonWords[] = "D100";
constexpr int32_t kWordOperation = 5;
constexpr uint32_t kOnStateMessage = 12;
// Drawn plain: a design of the design libraries would ask the representation manager, which this pair
// does not load.
constexpr int32_t kPlainAppearance = 2;
constexpr size_t kParts = std::size(kAddresses) + 1;

// What a load left behind, each part in the screen's order.
struct LoadedScreen
{
    std::vector<std::string> items;     // reference and value of each listed item
    std::vector<std::string> parts;     // each part's record as the library answers it
    std::vector<std::string> uses;      // each address's uses as the device manager files them
    std::string saved;                  // the screen saved again from the loaded parts
    std::vector<std::string> messages;  // what the message manager was sent while the screen loaded
    int singleRequests = 0;
    int screenRequests = 0;
};

class LoadedScreenBatch : public SavedScreenPair
{
protected:
    // The message manager takes the parts' message references; what it is sent during a load is compared.
    void SetUp() override
    {
        m_messages.SetUnscriptedAnswer(1);
        Stand(SLOT_MESSAGE_MANAGER, m_messages);
        SavedScreenPair::SetUp();
    }

    // The screen of one lamp an address, the lamps kGrouped in one part group, saved; then every
    // object released, as when the screen is closed.
    void SaveLamps()
    {
        ScreenFileRequest request;
        Describe(request);
        for (size_t i = 0; i < std::size(kAddresses); ++i)
        {
            const uint32_t handle = RegisterAddress(kAddresses[i]);
            ASSERT_NE(handle, 0u) << kAddresses[i];
            if (i == kGrouped[0])
                request.m_Objects.InsertAt(new CObjectGroupItem(kGroupBegin, 0, "Pair"), 1, -1);
            LampRecord lamp = MonitoringLamp(kScreenKey, handle);
            lamp.m_StartPoint = CPoint(5 + 40 * static_cast<int>(i), 6);
            lamp.m_EndPoint = CPoint(40 + 40 * static_cast<int>(i), 30);
            const int32_t number = static_cast<int32_t>(i + 1) << 16;
            const uint32_t reference = CreateFromRecord(lamp, number);
            ASSERT_NE(reference, 0u) << i;
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, number, CString()), 1, -1);
            if (i == kGrouped[1])
                request.m_Objects.InsertAt(new CObjectGroupItem(kGroupEnd, 0, CString()), 1, -1);
        }
        BitButtonRecord button;
        button.m_OwnerKey = kScreenKey;
        button.m_StartPoint = CPoint(5, 100);
        button.m_EndPoint = CPoint(60, 130);
        button.OperationCode() = kWordOperation;
        button.OperationAddress() = RegisterAddress(kButtonBit);
        button.WordAddress() = RegisterAddress(kButtonWords);
        button.m_OnStateMessageNumber = kOnStateMessage;
        button.m_AppearanceMode = kPlainAppearance;
        ASSERT_NE(button.OperationAddress(), 0u);
        ASSERT_NE(button.WordAddress(), 0u);
        const int32_t number = static_cast<int32_t>(kParts) << 16;
        const uint32_t reference = CreateFromRecord(button, number);
        ASSERT_NE(reference, 0u) << "the bit button";
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, number, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(GetParam().slot, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request)),
                  1);
    }

    // The screen loaded in a new session of the screen-object library, whose slot a window takes that
    // hands every request on, refusing the screen's one request when told; afterwards its objects are
    // released, which takes their address uses back.
    LoadedScreen LoadInNewSession(bool refuseScreenRequest)
    {
        Reload("Seva\\SevaScreenEntities.dll");
        const HWND library = GetSlotWindow(SLOT_SCREEN_ENTITIES);
        RecordingWindow proxy(
            [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SE_CREATE_FROM_RECORDS && refuseScreenRequest)
                    return 0;
                return SendMessageA(library, message, wParam, lParam);
            });
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, proxy.Handle());

        LoadedScreen loaded;
        ScreenFileRequest request;
        Describe(request);
        m_messages.Clear();
        EXPECT_EQ(SendToSlot(GetParam().slot, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
        for (const RecordingWindow::Message& message : m_messages.Received())
            loaded.messages.push_back(std::to_string(message.message) + " " + std::to_string(message.wParam));
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            request.m_Objects.GetItemKind(i, item, kind);
            loaded.items.push_back(std::to_string(kind) + " " + std::to_string(item.GetReference()) + " " +
                                   std::to_string(item.GetValue()));
            if (kind != ITEM_OBJECT && kind != ITEM_GROUPED_OBJECT)
                continue;
            if (loaded.parts.size() + 1 < kParts)
                loaded.parts.push_back(PartOf(item.GetReference(), loaded.uses));
            else
                loaded.parts.push_back(ButtonOf(item.GetReference(), loaded.uses));
        }
        request.m_FilePath = m_folder.File("again.scr").c_str();
        EXPECT_EQ(SendToSlot(GetParam().slot, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1);
        loaded.saved = TempFolder::Read(m_folder.File("again.scr"));
        EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&request)), 1);
        loaded.singleRequests = proxy.Count(WM_SE_CREATE_FROM_RECORD);
        loaded.screenRequests = proxy.Count(WM_SE_CREATE_FROM_RECORDS);
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, library);
        return loaded;
    }

    RecordingWindow m_messages;

    // The lamp's place, address text and list as the library holds them; the uses of its address
    // join the uses.
    static std::string PartOf(uint32_t reference, std::vector<std::string>& uses)
    {
        LampRecord lamp;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&lamp)) != 1)
            return "(no record)";
        CString address;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, lamp.m_ReferenceHandle,
                   reinterpret_cast<LPARAM>(&address));
        std::ostringstream out;
        out << lamp.m_StartPoint.x << "," << lamp.m_StartPoint.y << " " << lamp.m_EndPoint.x << ","
            << lamp.m_EndPoint.y << " " << static_cast<const char*>(address) << " mode " << lamp.m_AddressMode;
        for (int i = 0; i < lamp.m_Objects.GetItemCount(); ++i)
            out << " [" << lamp.m_Objects.GetItemReference(i) << " " << lamp.m_Objects.GetItemValue(i) << "]";
        uses.push_back(static_cast<const char*>(address) + UsesOf(lamp.m_ReferenceHandle));
        return out.str();
    }

    // The button's place, its two addresses and its message; the uses of both addresses join the uses.
    static std::string ButtonOf(uint32_t reference, std::vector<std::string>& uses)
    {
        BitButtonRecord button;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference,
                       reinterpret_cast<LPARAM>(&button)) != 1)
            return "(no record)";
        std::ostringstream out;
        out << button.m_StartPoint.x << "," << button.m_StartPoint.y << " operation "
            << button.OperationCode() << " message " << button.m_OnStateMessageNumber;
        for (uint32_t handle : {button.OperationAddress(), button.WordAddress()})
        {
            CString address;
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle,
                       reinterpret_cast<LPARAM>(&address));
            out << " " << static_cast<const char*>(address);
            uses.push_back(static_cast<const char*>(address) + UsesOf(handle));
        }
        return out.str();
    }

    // The uses the device manager's device data lists for the address of the handle.
    static std::string UsesOf(uint32_t handle)
    {
        std::ostringstream out;
        out << ":";
        ForEachUseOf(handle,
                     [&](const AddressUseEntry& use)
                     {
                         out << " {" << use.m_ScreenKind << " " << use.m_ScreenNumber << " " << use.m_Carried1 << " "
                             << use.m_Carried2 << " " << use.m_ObjectNumber << " "
                             << static_cast<const char*>(use.m_Name) << " " << use.m_UseNumber << " " << use.m_UseIndex
                             << "}";
                     });
        return out.str();
    }
};

TEST_P(LoadedScreenBatch, TheScreensOneRequestMakesWhatOneRequestAnObjectMakes)
{
    SaveLamps();
    ASSERT_FALSE(HasFatalFailure());
    const LoadedScreen batched = LoadInNewSession(false);
    const LoadedScreen single = LoadInNewSession(true);

    EXPECT_EQ(batched.screenRequests, 2) << "the runs before and after the group";
    EXPECT_EQ(batched.singleRequests, 2) << "the group's members";
    EXPECT_EQ(single.singleRequests, static_cast<int>(kParts));
    ASSERT_EQ(single.parts.size(), kParts);
    EXPECT_EQ(batched.items, single.items);
    EXPECT_EQ(batched.parts, single.parts);
    EXPECT_EQ(batched.uses, single.uses);
    EXPECT_EQ(batched.messages, single.messages);
    EXPECT_FALSE(single.messages.empty()) << "the button's message is told to the message manager";
    ASSERT_EQ(single.uses.size(), kParts + 1) << "a use list a lamp, two for the button";
    EXPECT_EQ(single.uses[0], single.uses[6]) << "three lamps share D100";
    EXPECT_EQ(single.uses[0], single.uses[8]) << "the button's second address is D100 too";
    EXPECT_EQ(std::count(single.uses[0].begin(), single.uses[0].end(), '{'), 4)
        << "D100 is filed for each of its parts: " << single.uses[0];
    EXPECT_NE(single.parts.back().find("message 12"), std::string::npos) << single.parts.back();
    const std::string groupBegin = std::to_string(ITEM_GROUP_BEGIN) + " ";
    EXPECT_TRUE(std::any_of(single.items.begin(), single.items.end(),
                            [&](const std::string& item) { return item.rfind(groupBegin, 0) == 0; }))
        << "the group is listed";
    EXPECT_EQ(batched.saved, single.saved);
    EXPECT_FALSE(single.saved.empty());
}

// The serializers of InstalledSerializers() and the older formats' that save and load Seva screens.
std::vector<SerializerLibrary> BatchSerializers()
{
    std::vector<SerializerLibrary> serializers = InstalledSerializers();
    serializers.push_back({"Seva\\SevaSerialization_450.dll", SLOT_SERIALIZER});
    serializers.push_back({"Seva\\SevaSerialization_420.dll", SLOT_SERIALIZER});
    return serializers;
}

INSTANTIATE_TEST_SUITE_P(Serializers, LoadedScreenBatch, ::testing::ValuesIn(BatchSerializers()));
} // namespace LoadedScreenBatchTests
