// The tag editor's exchange through the slot: device updates, online and offline replacements, the
// device type request and the cross-reference refresh, with their parameter files in an exchange
// folder of the test's own.
#include "DeviceManagerFixture.h"

#include <map>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceAllocationEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TempFolder.h"

namespace
{
// The replacement files below name the same device as <DeviceID>10</DeviceID>, which is
// hexadecimal without a prefix.
constexpr uint8_t kDataRegister = 0x10; // "DR" of the test devices

// A test writes a parameter file into the exchange folder, sends the slot message and reads the
// outcome back through other messages. The database double tells the library where that folder is,
// and the project manager double records the handle changes it is told about.
class TagEditorExchangeTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
        m_database = std::make_unique<SlotDouble>(m_process.Table(), SLOT_PROJECT_DB);
        // Returning false leaves a message to the double itself; this script takes over just the
        // question for the exchange folder.
        m_database->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_EXCHANGE_FOLDER)
                return false;
            *reinterpret_cast<CString*>(lParam) = m_exchange.Path().c_str();
            // The assignment sets the reply to 1, and the comparison turns it into true, which
            // marks the message as handled.
            return (answer = 1) != 0;
        };
        // The double needs no script. Its presence in the slot is what counts for the updates, and
        // it counts the messages sent to it.
        m_tagEditor = std::make_unique<SlotDouble>(m_process.Table(), SLOT_TAG_EDITOR);
        m_projectManager->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PM_REMAP_ADDRESS_HANDLES)
                return false;
            auto* notice = reinterpret_cast<DeviceReplacementNotice*>(lParam);
            // The handle pairs are copied into a standard map, so a test can compare them after
            // the message has returned and the notice is no longer at hand.
            std::map<uint32_t, uint32_t> handles;
            // GetNextAssoc moves the position on and sets it to null after the last pair, which
            // ends the loop. An empty map starts with null and is recorded as an empty entry.
            for (POSITION at = notice->m_Handles.GetStartPosition(); at;)
            {
                uint32_t from = 0, to = 0;
                notice->m_Handles.GetNextAssoc(at, from, to);
                handles[from] = to;
            }
            m_remaps.push_back(handles);
            return (answer = 1) != 0;
        };
    }
    // WM_DM_UPDATE_DEVICE reads this file name, and a second write replaces the first, so an
    // update has to be sent before the next one is written. A failed ASSERT leaves just this
    // helper; the calling test goes on with the failure recorded.
    void WriteUpdate(const DeviceAllocationEntry& item)
    {
        ASSERT_TRUE(item.WriteUpdateFile(m_exchange.File("WM_UPDATE_DEVICE.LParam.xml").c_str()));
    }
    // The originator "TCE" is accepted while the tag editor's slot is filled. Tests of a refusal
    // overwrite it afterwards, and the key keeps its default unless a test sets it.
    static DeviceAllocationEntry Item(const char* allocation, uint8_t device, int32_t address,
                                      const char* tag, const char* comment = "")
    {
        DeviceAllocationEntry item;
        item.m_AllocationNo = allocation;
        item.m_DeviceID = device;
        item.m_AddressNumber = address;
        item.m_Tag = tag;
        item.m_Comment = comment;
        item.m_Originator = "TCE";
        return item;
    }
    // The tag names of the device data of kind 0 by address text, and the host tags by "#key".
    std::map<std::string, std::string> TagNames()
    {
        DeviceFileRecord data;
        SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, data);
        std::map<std::string, std::string> names;
        for (int i = 0; i < data.m_Addresses.GetSize(); ++i)
        {
            // The array holds untyped pointers, so the cast relies on this message filling it with
            // AddressUseRecord objects.
            const auto* record = static_cast<AddressUseRecord*>(data.m_Addresses[i]);
            const std::string key = record->m_AddressText.IsEmpty()
                                        ? "#" + std::string(static_cast<LPCSTR>(record->m_KeyText))
                                        : std::string(static_cast<LPCSTR>(record->m_AddressText));
            // Two records with the same key would leave one entry, holding the name of the later
            // one.
            names[key] = static_cast<LPCSTR>(record->m_TagName);
        }
        return names;
    }
    // Gives a registered address a reference. That decides what an update does with it: a
    // referenced address keeps its handle, an unreferenced one is registered anew.
    void Use(AddressHandle handle, uint32_t kind)
    {
        ReferenceUse use{kind, 1, 0, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    }

    // Declared before the doubles, so it is destroyed after them: the database script reads this
    // folder's path for as long as its double lives.
    TempFolder m_exchange;
    std::unique_ptr<SlotDouble> m_database;
    std::unique_ptr<SlotDouble> m_tagEditor;
    // One map from old to new handle for each notice, in the order of arrival. The size therefore
    // tells how many reorganisations took place.
    std::vector<std::map<uint32_t, uint32_t>> m_remaps;
};

TEST_F(TagEditorExchangeTest, AnUpdateWithoutAddressSetsOrRemovesAHostTagByKey)
{
    // With no allocation text and device 0 the item names no address, so the key 5 picks the host
    // tag.
    DeviceAllocationEntry item = Item("", 0, 0, "Pump");
    item.m_Key = 5;
    WriteUpdate(item);
    EXPECT_EQ(Send(WM_DM_UPDATE_DEVICE), 1);
    // Comparing the whole map also shows that the update added no entry under an address text.
    EXPECT_EQ(TagNames(), (std::map<std::string, std::string>{{"#5", "Pump"}}));
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1);

    // The key stays the same while the name is now empty, and that turns the update into a
    // removal.
    item.m_Tag.Empty();
    WriteUpdate(item);
    EXPECT_EQ(Send(WM_DM_UPDATE_DEVICE), 1);
    EXPECT_TRUE(TagNames().empty());
}

TEST_F(TagEditorExchangeTest, AnUpdateReadsTheAddressInHexAndRenewsAnUnusedRegistration)
{
    // The two registrations differ in one point: DR11 gets a use and DR10 does not.
    const AddressHandle unused = Register("DR10");
    const AddressHandle used = Register("DR11");
    Use(used, 30);
    // 0x10 is the number behind the digits of "DR 0010". Read as decimal, the same digits would
    // mean another address, and DR10 would not carry the tag "Flow".
    WriteUpdate(Item("DR 0010", kDataRegister, 0x10, "Flow"));
    EXPECT_EQ(Send(WM_DM_UPDATE_DEVICE), 1);
    WriteUpdate(Item("DR 0011", kDataRegister, 0x11, "Level"));
    EXPECT_EQ(Send(WM_DM_UPDATE_DEVICE), 1);

    // The handle has to be looked up again, because the one from Register() is no longer valid for
    // DR10 after the update. The new registration does not get the old number back.
    const AddressHandle renewed = Find("DR10");
    EXPECT_NE(renewed, 0u);
    EXPECT_NE(renewed, unused) << "the unreferenced registration was released and made anew";
    EXPECT_EQ(Find("DR11"), used) << "a referenced address keeps its handle";
    CString name;
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, renewed, name), 1);
    EXPECT_EQ(name, "Flow");
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, used, name), 1);
    EXPECT_EQ(name, "Level");
}

TEST_F(TagEditorExchangeTest, AnUpdateThatCannotBeTrustedOrReadChangesNothing)
{
    DeviceAllocationEntry kept = Item("", 0, 0, "Kept");
    WriteUpdate(kept);
    ASSERT_EQ(Send(WM_DM_UPDATE_DEVICE), 1);
    // The size is checked as well: if the first update had stored nothing, the comparisons below
    // would hold for two empty maps and prove nothing.
    const std::map<std::string, std::string> before = TagNames();
    ASSERT_EQ(before.size(), 1u);

    // Each case prepares the exchange folder, or the slots, for one refused update. The cases
    // share one state and run in order, so what an earlier one leaves behind is still there for
    // the next.
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
    };
    const std::string path = m_exchange.File("WM_UPDATE_DEVICE.LParam.xml");
    // It has the same key as the tag "Kept" and an empty name, so a case that was carried out by
    // mistake would show at once as a missing tag.
    DeviceAllocationEntry removal = Item("", 0, 0, ""); // would remove host tag 0
    const Case cases[] = {
        {"no file", [&] { DeleteFileA(path.c_str()); }},
        {"not XML", [&] { m_exchange.Write("WM_UPDATE_DEVICE.LParam.xml", "<Device><Tag>"); }},
        {"a number that does not read",
         [&] { m_exchange.Write("WM_UPDATE_DEVICE.LParam.xml", "<Device><DeviceAddress>zz</DeviceAddress>"
                                                              "<Originator>TCE</Originator></Device>"); }},
        {"an originator of neither program", [&]
         {
             DeviceAllocationEntry stranger = removal;
             stranger.m_Originator = "XYZ";
             WriteUpdate(stranger);
         }},
        {"the launcher named but not running", [&]
         {
             // The tag editor is still in its slot at this point, so the refusal comes from the
             // originator and not from a missing editor.
             DeviceAllocationEntry launcher = removal;
             launcher.m_Originator = "WCF";
             WriteUpdate(launcher);
         }},
        {"no tag editor running", [&]
         {
             // The item itself is acceptable here; the empty slot alone stops it. This case must
             // stay last, since the editor does not come back and later cases would be refused for
             // that reason instead of their own.
             WriteUpdate(removal);
             m_tagEditor.reset();
         }},
    };
    for (const Case& c : cases)
    {
        c.prepare();
        // A refusal has to show twice: in the answer 0 and in unchanged tags.
        EXPECT_EQ(Send(WM_DM_UPDATE_DEVICE), 0) << c.what;
        EXPECT_EQ(TagNames(), before) << c.what;
    }
}

TEST_F(TagEditorExchangeTest, OfTheReplacementListTheFirstReplacesTheLastAndTheMiddleIsOnlyRegistered)
{
    // DR100 is the one address registered beforehand and the one with a use. DR200 and DR150 get
    // their registrations from the list.
    const AddressHandle old = Register("DR100");
    Use(old, 30);
    // The order of the items carries the meaning: the first, 200, is the new device and the last,
    // 100, the old one. The item between them, 150, takes no part in the replacement.
    m_exchange.Write("WM_REPLACE_DEVICE.LParam.xml",
                     "<Devices>"
                     "<Device><DeviceAddress>200</DeviceAddress><DeviceID>10</DeviceID><AllocationNo>DR 0200"
                     "</AllocationNo><Tag>NewTag</Tag></Device>"
                     "<Device><DeviceAddress>150</DeviceAddress><DeviceID>10</DeviceID><AllocationNo>DR 0150"
                     "</AllocationNo></Device>"
                     "<Device><DeviceAddress>100</DeviceAddress><DeviceID>10</DeviceID><AllocationNo>DR 0100"
                     "</AllocationNo><Tag>OldTag</Tag></Device>"
                     "</Devices>");
    EXPECT_EQ(Send(WM_DM_REPLACE_DEVICE), 1);
    const AddressHandle replacement = Find("DR200");
    ASSERT_NE(replacement, 0u);
    EXPECT_NE(Find("DR150"), 0u);
    ASSERT_EQ(m_remaps.size(), 1u);
    // The exact comparison rules out a pair for DR150, which was registered but replaces nothing.
    EXPECT_EQ(m_remaps[0], (std::map<uint32_t, uint32_t>{{old, replacement}}));
    CString name;
    SendWith(WM_DM_GET_TAG_NAME, replacement, name);
    EXPECT_EQ(name, "OldTag") << "the old tag name goes along";
    DeviceAddress address;
    SendWith(WM_DM_GET_ADDRESS, replacement, address);
    // The use was added to the old handle alone, so the new address can be in use only because the
    // replacement moved it.
    EXPECT_EQ(SendWith(WM_DM_IS_ADDRESS_IN_USE, 0, address), 1) << "the screen's use moved";
}

TEST_F(TagEditorExchangeTest, AnOfflineFileReplacesPairByPairAndLeavesAnUnpartneredItem)
{
    const AddressHandle first = Register("DR100");
    const AddressHandle second = Register("DR101");
    // Builds either half of a pair; the element name decides whether it is the old or the new
    // device. Number and text are passed separately and have to agree, as 100 and "DR 0100" do.
    auto device = [](const char* element, const char* hex, const char* text)
    {
        return std::string("<") + element + "><DeviceAddress>" + hex + "</DeviceAddress><DeviceID>10</DeviceID>"
               "<AllocationNo>" + text + "</AllocationNo></" + element + ">";
    };
    // Three pairs, of which the third has an old device and no new one. It must lead to no
    // replacement and must not stop the two before it.
    m_exchange.Write("Project.rpl", "<Root><OffLineReplaceDevices>"
                                    "<ReplaceDevice>" + device("OldDevice", "100", "DR 0100") +
                                        device("NewDevice", "300", "DR 0300") + "</ReplaceDevice>"
                                    "<ReplaceDevice>" + device("OldDevice", "101", "DR 0101") +
                                        device("NewDevice", "301", "DR 0301") + "</ReplaceDevice>"
                                    "<ReplaceDevice>" + device("OldDevice", "102", "DR 0102") +
                                        "</ReplaceDevice>"
                                    "</OffLineReplaceDevices></Root>");
    CString path = m_exchange.File("Project.rpl").c_str();
    EXPECT_EQ(SendWith(WM_DM_APPLY_OFFLINE_REPLACEMENT, 0, path), 1);
    ASSERT_EQ(m_remaps.size(), 2u) << "one reorganisation per pair";
    // Each notice holds just its own pair, so the second one does not repeat the handles of the
    // first.
    EXPECT_EQ(m_remaps[0], (std::map<uint32_t, uint32_t>{{first, Find("DR300")}}));
    EXPECT_EQ(m_remaps[1], (std::map<uint32_t, uint32_t>{{second, Find("DR301")}}));

    // Emptied so that an entry from the first file cannot be taken for one from the missing file.
    m_remaps.clear();
    CString missing = m_exchange.File("None.rpl").c_str();
    // A missing file counts as nothing to replace: the answer is still 1, and no notice goes out.
    EXPECT_EQ(SendWith(WM_DM_APPLY_OFFLINE_REPLACEMENT, 0, missing), 1);
    EXPECT_TRUE(m_remaps.empty());
}

TEST_F(TagEditorExchangeTest, ShowingADeviceTypeWritesTheItemInDecimalForTheTagEditor)
{
    // The address number is 16, whose hexadecimal form is 10, so the written text shows which
    // notation was used.
    BrowserAddressEntry entry;
    entry.m_Address.m_DeviceNumber = kDataRegister;
    entry.m_Address.m_AddressNumber = 16;
    entry.m_TagName = "Flow";
    int32_t number = 0;
    EXPECT_EQ(SendWith(WM_DM_SHOW_DEVICE_TYPE, reinterpret_cast<WPARAM>(&entry), number), 1);
    EXPECT_EQ(m_tagEditor->Count(WM_SHOW_DEVICE_TYPE), 1);
    const std::string written = TempFolder::Read(m_exchange.File("WM_SHOW_DEVICE_TYPE.LParam.xml"));
    // This direction is decimal, unlike the update file, whose address is read as hexadecimal.
    EXPECT_NE(written.find("<DeviceAddress>16</DeviceAddress>"), std::string::npos) << written;
    EXPECT_NE(written.find("<Tag>Flow</Tag>"), std::string::npos) << written;
}

// The older builds' item carries the device and the kind's text only.
TEST_F(TagEditorExchangeTest, TheOlderBuildsShowADeviceTypeByTheDeviceAndKindOnly)
{
    LoadSeries("Brax");
    // SetUp() opened the definition before this series was loaded, so it has to be opened again.
    ASSERT_EQ(Open(), 1);
    BrowserAddressEntry entry;
    entry.m_Address.m_DeviceNumber = kDataRegister;
    entry.m_Address.m_AddressNumber = 16;
    // Tag, comment and address are filled in, so that their absence from the written file means
    // something.
    entry.m_TagName = "Flow";
    entry.m_Comment = "Inlet";
    int32_t number = 0;
    EXPECT_EQ(SendWith(WM_DM_SHOW_DEVICE_TYPE, reinterpret_cast<WPARAM>(&entry), number), 1);
    EXPECT_EQ(m_tagEditor->Count(WM_SHOW_DEVICE_TYPE), 1);
    const std::string written = TempFolder::Read(m_exchange.File("WM_SHOW_DEVICE_TYPE.LParam.xml"));
    EXPECT_EQ(written.find("Flow"), std::string::npos) << written;
    EXPECT_EQ(written.find("Inlet"), std::string::npos) << written;
    EXPECT_EQ(written.find("<DeviceAddress>16</DeviceAddress>"), std::string::npos) << written;
    // An empty text would pass the three checks above too; this one makes sure that an item was
    // written at all.
    EXPECT_FALSE(written.empty());
}

TEST_F(TagEditorExchangeTest, TheRefreshCopiesTheTagFilesForTheLauncherOnlyUnderPlainNames)
{
    // Two separate folders, the source and the target of the copy, so a file found in the second
    // one must have been copied there.
    TempFolder project;
    TempFolder launch;
    project.Write("Line.Qen.tag", "<TagInfo/>");
    project.Write("Line.Host1.tag", "<TagInfo/>");
    // The hub script holds this string by reference, so the test can change the reported name
    // between two refreshes.
    std::string tagFileName = ".Host1.tag";
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    serializer.Answer(WM_SER_PACK_TAG_FILES, 1);
    // A hub of the launched program for this test; the process's own takes the slot back at the end.
    auto hub = std::make_unique<SlotDouble>(m_process.Table(), SLOT_HUB);
    // The destructor also runs when the test ends early, so the process gets its hub back in that
    // case too. It is declared after the hub pointer and destroyed before it, which keeps the
    // reference valid.
    struct HubBack
    {
        SlotTableProcess& process;
        std::unique_ptr<SlotDouble>& hub;
        ~HubBack()
        {
            // The double has to go first, as it occupies the slot; then the process's own window
            // is registered there again.
            hub.reset();
            process.Table().RegisterSlot(SLOT_HUB, process.HubWindow());
        }
    } hubBack{m_process, hub};
    // The parameters differ by message: the tag file name is returned through wParam, the launch
    // state and the folder through lParam.
    hub->m_script = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message == WM_HUB_IS_LAUNCHED)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        else if (message == WM_HUB_GET_LAUNCH_FOLDER)
            *reinterpret_cast<CString*>(lParam) = launch.Path().c_str();
        else if (message == WM_HUB_GET_TAG_FILE_NAME)
            *reinterpret_cast<CString*>(wParam) = tagFileName.c_str();
        else
            return false;
        return (answer = 1) != 0;
    };
    // This replaces the script from SetUp(), so handle changes are not recorded in this test.
    m_projectManager->m_script = [&](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        else if (message == WM_PM_GET_PROJECT_NAME)
            *reinterpret_cast<CString*>(lParam) = "Line";
        else
            return false;
        return (answer = 1) != 0;
    };
    m_exchange.Write("WM_REFRESH_CRW.LParam.xml", "<IComString><Key>WCF</Key><Value></Value></IComString>");
    // The project name "Line" and the hub's ".Host1.tag" together give Line.Host1.tag.
    // Line.Qen.tag is copied along with it.
    EXPECT_EQ(Send(WM_DM_REFRESH_CROSS_REFERENCE), 1);
    EXPECT_EQ(TempFolder::Read(launch.File("Line.Qen.tag")), "<TagInfo/>");
    EXPECT_EQ(TempFolder::Read(launch.File("Line.Host1.tag")), "<TagInfo/>");

    // The first copy is deleted, so that a file of this name after the next refresh could only be
    // a new copy.
    DeleteFileA(launch.File("Line.Host1.tag").c_str());
    // A name with path parts is not followed. The refresh still answers 1, but the host file does
    // not reappear in the launch folder.
    tagFileName = "\\..\\..\\Elsewhere.tag";
    EXPECT_EQ(Send(WM_DM_REFRESH_CROSS_REFERENCE), 1);
    EXPECT_EQ(GetFileAttributesA(launch.File("Line.Host1.tag").c_str()), INVALID_FILE_ATTRIBUTES);

    serializer.Answer(WM_SER_PACK_TAG_FILES, 0);
    EXPECT_EQ(Send(WM_DM_REFRESH_CROSS_REFERENCE), 0) << "the serializer's failure is passed on";
}
} // namespace
