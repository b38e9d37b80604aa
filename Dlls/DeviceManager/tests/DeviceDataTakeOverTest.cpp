// The take-over of a legacy device file and the merge of tag names and comments, through the slot
// with both installed serializers reading the project folder.
#include "DeviceManagerFixture.h"

#include <map>
#include <set>
#include <tuple>

#include "CIniFile.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TempFolder.h"

namespace
{
constexpr int32_t kBaseScreenFiveKey = 40;

using UseSet = std::set<std::tuple<int32_t, int32_t, int32_t>>; // screen kind, screen number, object

void AddUse(AddressUseRecord& record, int32_t screenKind, int32_t screenNumber, int32_t object)
{
    auto* use = new AddressUseEntry;
    use->m_ScreenKind = screenKind;
    use->m_ScreenNumber = screenNumber;
    use->m_ObjectNumber = object;
    record.m_Uses.Add(TakeOwnership(use));
}

// The uses of every address of the device data.
UseSet UsesOf(const DeviceFileRecord& data)
{
    UseSet uses;
    for (int i = 0; i < data.m_Addresses.GetSize(); ++i)
    {
        const auto& record = *static_cast<AddressUseRecord*>(data.m_Addresses[i]);
        for (int k = 0; k < record.m_Uses.GetSize(); ++k)
        {
            const auto& use = *static_cast<AddressUseEntry*>(record.m_Uses[k]);
            uses.insert({use.m_ScreenKind, use.m_ScreenNumber, use.m_ObjectNumber});
        }
    }
    return uses;
}

class DeviceDataTakeOverTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        ASSERT_NE(m_current, nullptr);
        ASSERT_NE(m_version, nullptr);
        m_projectManager->m_script = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PM_GET_PROJECT_FOLDER)
                *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
            else if (message == WM_PM_GET_PROJECT_NAME)
                *reinterpret_cast<CString*>(lParam) = "Line4";
            else if (message == WM_PM_FIND_SCREEN)
                return (answer = wParam == 5 && lParam == 0 ? kBaseScreenFiveKey : 0), true;
            else
                return false;
            return (answer = 1) != 0;
        };
    }
    void TearDown() override
    {
        if (m_version != nullptr)
            AfxFreeLibrary(m_version);
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        DeviceManagerTest::TearDown();
    }
    // DR100 with a comment, a use of base screen 5 (object 7) and one of setting 4; then an address
    // of a device the project does not have, with one use.
    void WriteDeviceDat(const char* firstStation = "0")
    {
        CIniFile writer(m_project.File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", 2, "DEV");
        writer.WriteString("DD", (std::string(firstStation) + ",16,256,255").c_str(), "D1");
        writer.WriteString("COM", "Pump", "D1");
        writer.WriteInt("OC", 2, "D1");
        writer.WriteString("1", "1,5,0,0,7,Lamp", "D1");
        writer.WriteString("2", "0,0,0,0,4,Setting", "D1");
        writer.WriteString("DD", "0,85,1,255", "D2");
        writer.WriteInt("OC", 1, "D2");
        writer.WriteString("1", "1,5,0,0,8,Gauge", "D2");
    }
    bool DeviceDatPresent() const
    {
        return GetFileAttributesA(m_project.File("Device.dat").c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    int32_t StateFlag()
    {
        int32_t flag = -1;
        SendWith(WM_DM_GET_STATE_FLAG, 0, flag);
        return flag;
    }
    CString Comment(AddressHandle handle)
    {
        CString comment;
        SendWith(WM_DM_GET_ADDRESS_COMMENT, handle, comment);
        return comment;
    }
    void SetTakeOverMode(int32_t mode) { SendWith(WM_DM_SET_TAKEOVER_MODE, 0, mode); }

    TempFolder m_project;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version = nullptr;
};

TEST_F(DeviceDataTakeOverTest, TheLegacyFileIsTakenOverWithItsUsesAndThenDeleted)
{
    WriteDeviceDat();
    EXPECT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    const AddressHandle pump = Find("DR100");
    ASSERT_NE(pump, 0u);
    EXPECT_EQ(Comment(pump), "Pump");
    EXPECT_EQ(StateFlag(), 1) << "the one use under the device the project lacks";
    EXPECT_FALSE(DeviceDatPresent());

    DeviceFileRecord data;
    ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, data), 1);
    ASSERT_EQ(data.m_Addresses.GetSize(), 1);
    const auto& record = *static_cast<AddressUseRecord*>(data.m_Addresses[0]);
    ASSERT_EQ(record.m_Uses.GetSize(), 2);
    bool screenUse = false;
    bool settingUse = false;
    for (int i = 0; i < record.m_Uses.GetSize(); ++i)
    {
        const auto& use = *static_cast<AddressUseEntry*>(record.m_Uses[i]);
        screenUse |= use.m_ObjectNumber == 7 && use.m_Name == "Lamp";
        settingUse |= use.m_ScreenNumber == 4 && use.m_ScreenKind == -1;
    }
    EXPECT_TRUE(screenUse) << "object 7 of the screen under key 40, named as the file names it";
    EXPECT_TRUE(settingUse) << "setting 4 under usage kind 4";
}

// Every address lists its uses screen by screen, so the same screens come up under each address: the
// project manager is asked for each screen once, and a base and a popup screen of one number stay apart.
TEST_F(DeviceDataTakeOverTest, EachScreenOfTheUsesIsFoundOnceAndKeepsItsKind)
{
    const std::map<std::pair<WPARAM, LPARAM>, int32_t> keys = {{{5, 0}, 40}, {{5, 1}, 41}, {{6, 0}, 42}};
    std::map<std::pair<WPARAM, LPARAM>, int> finds;
    const auto earlier = m_projectManager->m_script;
    // The script below holds this test's locals: the fixture's comes back however the test ends.
    struct Restored
    {
        decltype(m_projectManager->m_script)& script;
        decltype(m_projectManager->m_script) earlier;
        ~Restored() { script = earlier; }
    } restored{m_projectManager->m_script, earlier};
    m_projectManager->m_script = [&, earlier](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message == WM_PM_FIND_SCREEN)
        {
            ++finds[{wParam, lParam}];
            const auto found = keys.find({wParam, lParam});
            return (answer = found == keys.end() ? 0 : found->second), true;
        }
        if (message == WM_PM_GET_SCREEN_NUMBER_AND_KIND)
        {
            for (const auto& [screen, key] : keys)
                if (static_cast<WPARAM>(key) == wParam)
                    *reinterpret_cast<int32_t*>(lParam) =
                        static_cast<int32_t>(screen.first << 16 | screen.second);
            return (answer = 1), true;
        }
        return earlier(message, wParam, lParam, answer);
    };
    {
        CIniFile writer(m_project.File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", 2, "DEV");
        writer.WriteString("DD", "0,16,256,255", "D1");
        writer.WriteInt("OC", 3, "D1");
        writer.WriteString("1", "1,5,0,0,7,Lamp", "D1");
        writer.WriteString("2", "7,5,0,0,8,Gauge", "D1");
        writer.WriteString("3", "1,6,0,0,9,Meter", "D1");
        writer.WriteString("DD", "0,16,257,255", "D2");
        writer.WriteInt("OC", 2, "D2");
        writer.WriteString("1", "7,5,0,0,3,Switch", "D2");
        writer.WriteString("2", "1,5,0,0,4,Input", "D2");
    }
    ASSERT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    for (const auto& [screen, count] : finds)
        EXPECT_EQ(count, 1) << "screen " << screen.first << " of kind " << screen.second;
    EXPECT_EQ(finds.size(), 3u);

    DeviceFileRecord data;
    ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, data), 1);
    const UseSet expected = {{0, 5, 7}, {1, 5, 8}, {0, 6, 9}, {1, 5, 3}, {0, 5, 4}};
    EXPECT_EQ(UsesOf(data), expected);
}

TEST_F(DeviceDataTakeOverTest, AFailedReadKeepsTheLegacyFileInEitherMode)
{
    for (int32_t mode : {0, 1})
    {
        WriteDeviceDat("16"); // a station beyond 15: the serializers refuse the file
        SetTakeOverMode(mode);
        EXPECT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 0) << mode;
        EXPECT_TRUE(DeviceDatPresent()) << mode;
        EXPECT_EQ(Find("DR100"), 0u) << mode;
    }
}

TEST_F(DeviceDataTakeOverTest, TheVersionSerializerReadsTheFileInModeOne)
{
    WriteDeviceDat();
    SetTakeOverMode(1);
    EXPECT_EQ(Send(WM_DM_IMPORT_LEGACY_DEVICES), 1);
    EXPECT_NE(Find("DR100"), 0u);
    EXPECT_FALSE(DeviceDatPresent());
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1);
}

TEST_F(DeviceDataTakeOverTest, TheMergeTakesCommentsBackFromTheTagFilesTheTakeOverWrote)
{
    WriteDeviceDat();
    ASSERT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    const AddressHandle pump = Find("DR100");
    // The user empties the comment in the browser; the tag files still hold it.
    DeviceBrowserRequest edit;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, edit);
    ASSERT_EQ(edit.m_Addresses.GetSize(), 1);
    auto* entry = static_cast<BrowserAddressEntry*>(edit.m_Addresses[0]);
    entry->m_StateBits = BrowserAddressEntry::kTextsEdited;
    entry->m_Comment.Empty();
    SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, edit);
    ASSERT_EQ(Comment(pump), "");

    EXPECT_EQ(Send(WM_DM_MERGE_DEVICE_TAG_DATA), 1);
    EXPECT_EQ(Comment(pump), "Pump");
}
} // namespace

namespace
{
TEST_F(DeviceDataTakeOverTest, TagFilesTheSerializerWroteBringForeignAddressesWithTheirUses)
{
    DeviceFileRecord written;
    auto* pump = new AddressUseRecord;
    pump->m_Address.m_DeviceNumber = 0x10;
    pump->m_Address.m_AddressNumber = 0x100;
    pump->m_TagName = "Pump";
    written.m_Addresses.Add(TakeOwnership(pump));
    auto* remote = new AddressUseRecord;
    remote->m_Address.m_DeviceNumber = 0x55; // no device of the project
    remote->m_Address.m_AddressNumber = 1;
    remote->m_AddressText = "QQ 0001";
    remote->m_TagName = "Remote";
    AddUse(*remote, 0, 5, 8);
    written.m_Addresses.Add(TakeOwnership(remote));
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, reinterpret_cast<LPARAM>(&written));

    EXPECT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    EXPECT_GT(StateFlag(), 0) << "the use under the foreign address is counted";
    CString name;
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, Find("DR100"), name), 1);
    EXPECT_EQ(name, "Pump");
    // The handles are given out in order: the foreign address holds one of the first few.
    AddressHandle foreign = 0;
    for (AddressHandle handle = 1; handle < 20 && foreign == 0; ++handle)
        foreign = Send(WM_DM_IS_FOREIGN_ADDRESS, handle) == 1 ? handle : 0;
    ASSERT_NE(foreign, 0u) << "kept as a foreign address";
    DeviceAddress address;
    ASSERT_EQ(SendWith(WM_DM_GET_ADDRESS, foreign, address), 1);
    EXPECT_EQ(address.m_DeviceNumber, 0x55);
    EXPECT_EQ(address.m_Foreign, 1);
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, foreign, name), 1);
    EXPECT_EQ(name, "Remote");
    EXPECT_EQ(SendWith(WM_DM_IS_ADDRESS_IN_USE, 0, address), 1) << "its use is recorded";
}
} // namespace

namespace
{
// Device data the installed serializers do not produce: tags bound to no address come with a key.
class KeyedDeviceDataTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
        m_serializer = std::make_unique<SlotDouble>(m_process.Table(), SLOT_CURRENT_SERIALIZER);
        m_serializer->m_script = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_SER_LOAD_DEVICE_FILE)
                return false;
            auto& record = *reinterpret_cast<DeviceFileRecord*>(lParam);
            auto* keyed = new AddressUseRecord;
            keyed->m_Address.m_AddressKind = 1;
            keyed->m_Address.m_DeviceNumber = 0x56; // the test devices have a device 0
            keyed->m_KeyText = "12";
            keyed->m_TagName = "Lamp";
            record.m_Addresses.Add(TakeOwnership(keyed));
            auto* nameless = new AddressUseRecord; // of no device, without text or tag name
            nameless->m_Address.m_DeviceNumber = 0x55;
            nameless->m_AddressText = "QQ 0001";
            nameless->m_Uses.Add(std::make_unique<AddressUseEntry>());
            nameless->m_Uses.Add(std::make_unique<AddressUseEntry>());
            record.m_Addresses.Add(TakeOwnership(nameless));
            return (answer = 1) != 0;
        };
    }
    std::unique_ptr<SlotDouble> m_serializer;
};

TEST_F(KeyedDeviceDataTest, AKeyedTagBecomesAnInternalTagAndAnUnfitAddressOnlyCountsItsUses)
{
    EXPECT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    DeviceFileRecord internal;
    SendWith(WM_DM_COLLECT_DEVICE_DATA, 1, internal);
    ASSERT_EQ(internal.m_Addresses.GetSize(), 1) << "the keyed tag is written once, not also as a foreign address";
    const auto& tag = *static_cast<AddressUseRecord*>(internal.m_Addresses[0]);
    EXPECT_EQ(tag.m_KeyText, "12");
    EXPECT_EQ(tag.m_TagName, "Lamp");
    int32_t flag = 0;
    SendWith(WM_DM_GET_STATE_FLAG, 0, flag);
    EXPECT_EQ(flag, 2);
    for (AddressHandle handle = 1; handle < 10; ++handle)
        EXPECT_EQ(Send(WM_DM_IS_FOREIGN_ADDRESS, handle), 0) << "no tag name: not kept as foreign";
}
} // namespace

namespace
{
// Tag files that hold the same address on two stations, in either order, under either station mode:
// the take-over and the merge keep each station's tag with its own name, and the device data the
// manager hands back for the tag files hold both.
struct StationTag
{
    uint8_t station;
    const char* name;
};

void AddTag(DeviceFileRecord& record, uint8_t station, const char* name)
{
    auto* tag = new AddressUseRecord;
    tag->m_Address.m_DeviceNumber = 0x10;
    tag->m_Address.m_AddressNumber = 0x55;
    tag->m_Address.m_StationNumber = station;
    tag->m_TagName = name;
    tag->m_Comment = CString(name) + " comment";
    record.m_Addresses.Add(TakeOwnership(tag));
}

TEST_F(DeviceDataTakeOverTest, TheSameAddressOnTwoStationsKeepsBothTags)
{
    struct Case
    {
        int32_t stationMode;
        StationTag first;
        StationTag second;
    };
    const Case cases[] = {
        {0, {1, "Counter"}, {0, "Other station"}},
        {0, {0, "Other station"}, {1, "Counter"}},
        {1, {1, "Counter"}, {0, "Other station"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "station mode " << c.stationMode << ", first station "
                                          << int(c.first.station));
        m_projectManager->m_StationMode = c.stationMode;
        ASSERT_EQ(Open(), 1);
        DeviceFileRecord written;
        AddTag(written, c.first.station, c.first.name);
        AddTag(written, c.second.station, c.second.name);
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, reinterpret_cast<LPARAM>(&written));

        for (UINT message : {UINT(WM_DM_TAKE_OVER_DEVICE_FILE), UINT(WM_DM_MERGE_DEVICE_TAG_DATA)})
        {
            SCOPED_TRACE(message);
            EXPECT_EQ(Send(message, 0, 0), 1);
            DeviceFileRecord collected;
            ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, collected), 1);
            std::map<int, std::pair<CString, CString>> byStation;
            for (int i = 0; i < collected.m_Addresses.GetSize(); ++i)
            {
                const auto& tag = *static_cast<AddressUseRecord*>(collected.m_Addresses[i]);
                if (tag.m_Address.m_DeviceNumber == 0x10 && tag.m_Address.m_AddressNumber == 0x55)
                    byStation[tag.m_Address.m_StationNumber] = {tag.m_TagName, tag.m_Comment};
            }
            ASSERT_EQ(byStation.size(), 2u) << "one tag for each station";
            for (const StationTag& tag : {c.first, c.second})
            {
                EXPECT_EQ(byStation[tag.station].first, tag.name);
                EXPECT_EQ(byStation[tag.station].second, CString(tag.name) + " comment");
            }
        }
    }
}
} // namespace

namespace
{
// Named tags of the octal bit device "BX" (0 to 777) that nothing uses: the one the device takes is
// registered, those it refuses (a digit 8 or 9, beyond its range) are kept as the tag files store them,
// as foreign addresses, and the device data handed back for the tag files hold each as it was.
TEST_F(DeviceDataTakeOverTest, ANamedTagWhoseAddressItsDeviceRefusesIsKeptAsStored)
{
    struct Case
    {
        uint32_t address;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {0x57, "BX 0057", false},
        {0x59, "BX 0059", true},
        {0x780, "BX 0780", true},
        {0x1000, "BX 1000", true},
    };
    DeviceFileRecord written;
    for (const Case& c : cases)
    {
        auto* tag = new AddressUseRecord;
        tag->m_Address.m_DeviceNumber = 0x11;
        tag->m_Address.m_AddressNumber = c.address;
        tag->m_AddressText = c.text;
        tag->m_TagName = CString("Tag ") + c.text;
        tag->m_Comment = CString("Comment ") + c.text;
        written.m_Addresses.Add(TakeOwnership(tag));
    }
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, reinterpret_cast<LPARAM>(&written));

    EXPECT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    EXPECT_EQ(StateFlag(), 0) << "no uses under the refused addresses";
    // The serializer writes the list into both tag files, so a tag is read twice: the device data of
    // both kinds are searched.
    DeviceFileRecord collected[2];
    for (int kind = 0; kind < 2; ++kind)
        ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, kind, collected[kind]), 1);
    // The handles are given out in order: the foreign addresses hold some of the first few.
    std::set<uint32_t> foreign;
    for (AddressHandle handle = 1; handle < 20; ++handle)
    {
        DeviceAddress address;
        if (Send(WM_DM_IS_FOREIGN_ADDRESS, handle) == 1 && SendWith(WM_DM_GET_ADDRESS, handle, address) == 1)
            foreign.insert(address.m_AddressNumber);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const AddressUseRecord* found = nullptr;
        for (const DeviceFileRecord& data : collected)
            for (int i = 0; i < data.m_Addresses.GetSize(); ++i)
            {
                const auto* tag = static_cast<const AddressUseRecord*>(data.m_Addresses[i]);
                if (tag->m_Address.m_DeviceNumber == 0x11 && tag->m_Address.m_AddressNumber == c.address)
                    found = tag;
            }
        if (found == nullptr)
        {
            ADD_FAILURE() << "the tag is not written back";
            continue;
        }
        EXPECT_EQ(found->m_TagName, CString("Tag ") + c.text);
        EXPECT_EQ(found->m_Comment, CString("Comment ") + c.text);
        EXPECT_EQ(foreign.count(c.address), c.refused ? 1u : 0u);
        if (c.refused)
        {
            EXPECT_EQ(found->m_AddressText, c.text) << "the stored text, which the device cannot form";
        }
    }
}
} // namespace

namespace
{
// The device items' settings areas are numbered 23 and 24, as base screens may be: through the tag
// files the current serializer writes, a screen of such a number keeps its uses and a device item its
// own, and a use of a screen the project no longer holds is counted, not filed under a setting.
TEST_F(DeviceDataTakeOverTest, ScreensNumberedLikeTheDeviceItemsKeepTheirUsesThroughTheTagFiles)
{
    constexpr int32_t kBaseScreen23Key = 51;
    m_projectManager->m_script = [earlier = m_projectManager->m_script](UINT message, WPARAM wParam, LPARAM lParam,
                                                                         LRESULT& answer)
    {
        if (message == WM_PM_FIND_SCREEN)
            return (answer = wParam == 23 && lParam == 0 ? kBaseScreen23Key : 0), true;
        if (message == WM_PM_GET_SCREEN_NUMBER_AND_KIND && wParam == kBaseScreen23Key)
            return (*reinterpret_cast<int32_t*>(lParam) = 23 << 16), (answer = 1), true;
        return earlier(message, wParam, lParam, answer);
    };
    DeviceFileRecord written;
    auto* pump = new AddressUseRecord;
    pump->m_Address.m_DeviceNumber = 0x10;
    pump->m_Address.m_AddressNumber = 0x100;
    pump->m_Address.m_BitNumber = 255;
    pump->m_TagName = "Pump";
    AddUse(*pump, 0, 23, 7);  // base screen 23
    AddUse(*pump, -1, 23, 0); // the first device item
    AddUse(*pump, -1, 24, 0); // the second
    AddUse(*pump, 0, 24, 9);  // base screen 24, which the project does not hold
    written.m_Addresses.Add(TakeOwnership(pump));
    // The tag files are written; their packing, which no archive library serves here, answers 0.
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, reinterpret_cast<LPARAM>(&written));

    ASSERT_EQ(Send(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0), 1);
    // A given list goes into the plain and the internal tag file: the take-over reads the use twice.
    EXPECT_EQ(StateFlag(), 2) << "the use of base screen 24";
    DeviceFileRecord data;
    ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, data), 1);
    ASSERT_EQ(data.m_Addresses.GetSize(), 1);
    const UseSet expected = {{0, 23, 7}, {-1, 23, 0}, {-1, 24, 0}};
    EXPECT_EQ(UsesOf(data), expected);
}
} // namespace
