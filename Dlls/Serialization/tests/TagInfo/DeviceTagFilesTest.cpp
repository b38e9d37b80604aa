// The device and tag file requests through both installed serializers' slots: "Device.dat" before any
// tag file (1044), the tag files written from a list and packed in the archive packer's order (1045),
// the plain file's suffix found in the project folder, sound IDs and screen types of the uses, names
// made from addresses, and one device's rewrite only where the native-tag link needs it (1111).
#include "InstalledSerializers.h"
#include "LostDeviceTag.h"

#include <map>
#include <utility>
#include <vector>

#include "CDWordArray.h"
#include "CIniFile.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SideFiles/DeviceTagFiles.h"
#include "TagInfo/CTagInfoFile.h"

namespace DeviceTagFilesTests
{
// The uses are base-screen uses unless a use names its screen kind with its number.
AddressUseRecord* Tag(const char* name, uint8_t station, uint32_t address, std::vector<int32_t> screens,
                      std::vector<std::pair<int32_t, int32_t>> kindedUses = {})
{
    // The record is handed out as a raw pointer; the tests wrap it in TakeOwnership when they add
    // it to a list, and the list entry is then its owner.
    auto* tag = new AddressUseRecord;
    tag->m_TagName = name;
    tag->m_Comment = "Pump, main";
    tag->m_Address.m_DeviceNumber = 1;
    tag->m_Address.m_StationNumber = station;
    tag->m_Address.m_AddressNumber = address;
    tag->m_Address.m_BitNumber = 255;
    // Plain screens come first with kind 0, then the kinded uses in the order given. Tests compare
    // whole sequences of uses, so this order is part of the helper's contract: {22} with {{1, 22},
    // {-1, 23}} gives (0, 22), (1, 22), (-1, 23).
    std::vector<std::pair<int32_t, int32_t>> uses;
    for (int32_t screen : screens)
        uses.emplace_back(0, screen);
    uses.insert(uses.end(), kindedUses.begin(), kindedUses.end());
    for (const auto& [kind, number] : uses)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = kind;
        use->m_ScreenNumber = number;
        use->m_ObjectNumber = 4;
        use->m_Name = "Part, one";
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}

// Scripted windows stand in for the hub, project database, device manager, sound manager and
// archive. The scripts read the fields below when a message arrives, so a test can change a field
// between two requests and the next answer follows it.
class DeviceTagFilesTest : public InstalledSerializers
{
protected:
    DeviceTagFilesTest()
        : m_hub(
              [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
              {
                  // Both hub requests carry the CString in wParam: the get fills it from m_suffix,
                  // the set copies it back. A load that finds another suffix therefore changes
                  // m_suffix, which a test can inspect afterwards.
                  if (message == WM_HUB_GET_TAG_FILE_NAME)
                      *reinterpret_cast<CString*>(wParam) = m_suffix.c_str();
                  else if (message == WM_HUB_SET_TAG_FILE_NAME)
                      m_suffix = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
                  else
                      return 0;
                  return 1;
              }),
          m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The answer has no dot, while the packed archive is expected as "Line4.tgz".
                  if (message != WM_PDB_GET_TAG_ARCHIVE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "tgz";
                  return 1;
              }),
          m_devices(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The text goes with the digit count of 6 below: padding turns "D 100-2" into "D
                  // 000100-2", touching the number and not the part after the dash.
                  if (message == WM_DM_FORMAT_ADDRESS_TEXT)
                      *reinterpret_cast<CString*>(lParam) = "D 100-2";
                  else if (message == WM_DM_GET_HOST_TAG_DOCUMENT)
                      m_askedHosts.push_back(*reinterpret_cast<int*>(wParam));
                  else if (message == WM_DM_GET_DEVICE_DIGIT_COUNT)
                      *reinterpret_cast<int32_t*>(lParam) = 6;
                  else if (message == WM_DM_COLLECT_DEVICE_DATA)
                      reinterpret_cast<DeviceFileRecord*>(lParam)->m_Addresses.Add(
                          TakeOwnership(Tag(wParam == 1 ? "Internal" : "Controller", 0, 7, {})));
                  else
                      return message == WM_DM_FROM_DISPLAY_NOTATION ? 1 : 0;
                  // Reached when a branch above handled the message. A notation request is
                  // answered 1 with its arguments untouched, and other messages get 0.
                  return 1;
              }),
          m_sounds(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The name is noted before the filter below, so a tag that gets no IDs still
                  // shows up as asked.
                  if (message == WM_SND_GET_TAG_IDS)
                      m_soundTagsAsked.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)));
                  // "Siren" is the one tag with sound IDs; another name is answered 0 with the
                  // array left as it was.
                  if (message != WM_SND_GET_TAG_IDS || *reinterpret_cast<CString*>(wParam) != "Siren")
                      return 0;
                  auto* ids = reinterpret_cast<CDWordArray*>(lParam);
                  ids->Add(501);
                  ids->Add(502);
                  return 1;
              }),
          m_archive(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_ARCHIVE_PACK_LIST)
                      return 0;
                  const auto* list = reinterpret_cast<FileListRecord*>(lParam);
                  // Clearing first means m_packed holds the last list alone, not the sum of the
                  // requests sent so far.
                  m_packed.clear();
                  for (int i = 0; i < list->m_Files.GetSize(); ++i)
                      m_packed.push_back(static_cast<LPCSTR>(list->m_Files[i]));
                  return 1;
              })
    {
        m_moreProjectAnswers = [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                // Protocol name and tag kind travel in one settings record, and a test sets either
                // or both to choose the kind of tag files.
                settings->m_ProtocolName = m_protocol.c_str();
                settings->m_TagProtocolKind = m_tagKind;
                return 1;
            }
            // The two answers go back through different parameters: the setting through lParam,
            // the station flag through wParam.
            if (message == WM_PM_GET_PROJECT_SETTING_A)
                *reinterpret_cast<int32_t*>(lParam) = m_namesByAddress;
            else if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
                *reinterpret_cast<int32_t*>(wParam) = m_stationFlag;
            else
                return 0;
            return 1;
        };
    }
    void SetUp() override
    {
        InstalledSerializers::SetUp();
        // Requests sent to these slots reach the scripts above once their handles are in the
        // table, so a test body can rely on the answers from its first line.
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
        m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, m_sounds.Handle());
        m_process.Table().RegisterSlot(SLOT_ARCHIVE, m_archive.Handle());
    }
    // Returns a copy of the entries, which outlives the local file object. The result of Load is
    // not passed on, so callers assert the number of entries before they index.
    static std::vector<TagInfoEntry> Entries(const std::string& path)
    {
        CTagInfoFile file;
        file.Load(path.c_str());
        return file.m_Entries;
    }

    // The suffix starts with its dot and is joined directly to the project name: "Line4" and
    // ".host2.tag" give the plain file "Line4.host2.tag".
    std::string m_suffix = ".host2.tag";
    std::string m_protocol = "Serial";
    uint32_t m_tagKind = 1;
    int32_t m_namesByAddress = 0;
    int32_t m_stationFlag = 1;
    std::vector<std::string> m_packed;
    std::vector<int> m_askedHosts;
    std::vector<std::string> m_soundTagsAsked;
    // The windows are declared after the values their scripts use. Members are built in this order
    // and destroyed in reverse, so the values exist for as long as a window can call its script.
    RecordingWindow m_hub;
    RecordingWindow m_database;
    RecordingWindow m_devices;
    RecordingWindow m_sounds;
    RecordingWindow m_archive;
};

// A tag file lies beside "Device.dat", yet both records must come from "Device.dat". The
// comma-filled texts check that a comment or a use name is not cut at its first comma.
TEST_F(DeviceTagFilesTest, DeviceDatComesBeforeAnyTagFile)
{
    m_project.Write("Line4.Qen.tag", "<TagInfo/>");
    CIniFile writer(m_project.File("Device.dat").c_str(), "DEV", 1);
    writer.WriteInt("DC", 2, "DEV");
    // Four numbers are station, device, address and bit; the three of D2 below lack the station.
    // The number of fields decides the layout: with the flag at 0 this line still gives device 12
    // and address 100, and just the station 3 becomes 0.
    writer.WriteString("DD", "3,12,100,5", "D1");
    writer.WriteString("COM", "Pump, main", "D1");
    writer.WriteInt("OC", 3, "D1");
    // Five numbers come first and the remainder is the name, so "Start button, left" keeps its
    // comma.
    writer.WriteString("1", "7,4,0,0,9,Start button, left", "D1");
    writer.WriteString("2", "0,1,0,0,1,X", "D1");
    writer.WriteString("3", "2,1,0,0,1,Y", "D1");
    writer.WriteString("DD", "12,100,5", "D2");
    // Both flag values run against the same file, which shows that the flag changes the station of
    // D1 and nothing else compared here.
    for (int32_t stationFlag : {1, 0})
        for (int slot : kSlots)
        {
            m_stationFlag = stationFlag;
            DeviceFileRecord list;
            ASSERT_EQ(SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1) << slot;
            ASSERT_EQ(list.m_Addresses.GetSize(), 2) << "no tag file is read";
            const auto& first = *static_cast<AddressUseRecord*>(list.m_Addresses[0]);
            EXPECT_EQ(first.m_Address.m_StationNumber, stationFlag == 1 ? 3 : 0);
            EXPECT_EQ(first.m_Address.m_DeviceNumber, 12);
            EXPECT_EQ(first.m_Address.m_AddressNumber, 100u);
            EXPECT_EQ(first.m_Address.m_BitNumber, 5);
            EXPECT_STREQ(first.m_Comment, "Pump, main");
            EXPECT_STREQ(first.m_TagName, "");
            ASSERT_EQ(first.m_Uses.GetSize(), 3);
            // The first number of a use line is turned into a screen kind: 7 gives 1, while 0 and
            // 2 both give -1.
            const int32_t kinds[] = {1, -1, -1};
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(static_cast<AddressUseEntry*>(first.m_Uses[k])->m_ScreenKind, kinds[k]) << k;
            EXPECT_STREQ(static_cast<AddressUseEntry*>(first.m_Uses[0])->m_Name, "Start button, left");
            const auto& second = *static_cast<AddressUseRecord*>(list.m_Addresses[1]);
            EXPECT_EQ(second.m_Address.m_StationNumber, 0);
            EXPECT_EQ(second.m_Address.m_DeviceNumber, 12);
            EXPECT_EQ(second.m_Address.m_BitNumber, 5);
        }
}

// A station past the sixteen refuses the file, the list as it was; a use count past its lines reads
// the lines the tag holds.
TEST_F(DeviceTagFilesTest, ADeviceDatWithABadStationChangesNothingAndShortUsesReadWhatTheyHold)
{
    struct Case
    {
        // One key of an otherwise good D1 section is replaced by the value given here. The answer
        // also fixes the length of the list afterwards: 1 means a tag was added, 0 that none was.
        const char* what;
        const char* key;
        const char* value;
        LRESULT answer;
    } cases[] = {{"station 16", "DD", "16,1,100,5", 0}, {"more uses than lines", "OC", "2", 1}};
    for (const Case& c : cases)
    {
        ::DeleteFileA(m_project.File("Device.dat").c_str());
        // The file is deleted before it is built again, so the key spoiled by the preceding case
        // cannot leak into this one.
        CIniFile writer(m_project.File("Device.dat").c_str(), "DEV", 1);
        writer.WriteInt("DC", 1, "DEV");
        writer.WriteString("DD", "1,1,100,5", "D1");
        writer.WriteInt("OC", 1, "D1");
        writer.WriteString("1", "1,2,0,0,3,P", "D1");
        // Written last, so that it takes the place of the good value stored under the same key.
        writer.WriteString(c.key, c.value, "D1");
        for (int slot : kSlots)
        {
            DeviceFileRecord list;
            // A tag already in the list shows that a load appends: one held plus one read gives 2,
            // and a refused file leaves the held one alone.
            list.m_Addresses.Add(TakeOwnership(Tag("Held", 0, 1, {})));
            EXPECT_EQ(SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list), c.answer) << c.what;
            ASSERT_EQ(list.m_Addresses.GetSize(), c.answer == 1 ? 2 : 1) << c.what;
            if (c.answer == 1)
            {
                // The count says 2 but line "1" is the only one present, so one use results
                // instead of an empty second entry.
                EXPECT_EQ(static_cast<AddressUseRecord*>(list.m_Addresses[1])->m_Uses.GetSize(), 1) << c.what;
            }
        }
    }
}

// A tag whose section or address is lost keeps its place at a new tag's address, with what its section
// still holds; the tag after it keeps its own place and address.
TEST_F(DeviceTagFilesTest, ALostMiddleTagKeepsItsPlaceAtTheDefaultAddress)
{
    // The helper gets the load as a callback that returns the request's answer, so the same losses
    // are tried on both serializers.
    for (int slot : kSlots)
        LostDeviceTag::ExpectEveryLossInPlace(
            m_project.File("Device.dat"), false,
            [&](DeviceFileRecord& list) { return SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list); });
}

TEST_F(DeviceTagFilesTest, AGivenListGoesIntoBothFilesWithItsSoundIdsAndScreenTypes)
{
    const CString folder = m_project.Path().c_str();
    DeviceFileRecord list;
    // Settings 22 (the sound IDs, two of them), 23 and 24 (the device items) take their types; base
    // screens of those numbers and a popup stay screens.
    list.m_Addresses.Add(TakeOwnership(Tag("Siren", 2, 100, {},
                                           {{-1, 22}, {-1, 22}, {-1, 22}, {-1, 23}, {-1, 24}, {0, 3}, {0, 22},
                                            {0, 23}, {0, 24}, {1, 23}})));
    // An address text that is already filled in becomes the entry's name as it stands, in place of
    // the "D 100-2" the device manager would format.
    static_cast<AddressUseRecord*>(list.m_Addresses[0])->m_AddressText = "2:DR100";
    for (int slot : kSlots)
    {
        ASSERT_EQ(SendTo(slot, WM_SER_PACK_TAG_FILES, &folder, &list), 1) << slot;
        for (const char* file : {"Line4.host2.tag", "Line4.Qen.tag"})
        {
            const std::vector<TagInfoEntry> entries = Entries(m_project.File(file));
            ASSERT_EQ(entries.size(), 1u) << file;
            EXPECT_STREQ(entries[0].Name, "2:DR100") << file << ": the entry's name is the address text";
            EXPECT_STREQ(entries[0].Tag, "Siren") << file;
            EXPECT_STREQ(entries[0].Comment, "Pump, main") << file;
            EXPECT_EQ(entries[0].PortNo, 2) << file;
            // The three (-1, 22) uses meet two sound IDs: the first becomes (14, 501), the second
            // (14, 502), and the third finds none left and stays. (-1, 23) and (-1, 24) become
            // kinds 15 and 16. Uses of kind 0 or 1 pass through unchanged, whatever their number.
            const std::vector<std::pair<int32_t, int32_t>> expected = {
                {14, 501}, {14, 502}, {-1, 22}, {15, 23}, {16, 24}, {0, 3}, {0, 22}, {0, 23}, {0, 24}, {1, 23}};
            std::vector<std::pair<int32_t, int32_t>> uses;
            for (const CrossReferenceEntry& use : entries[0].ReadCrossReferences)
                uses.emplace_back(use.Kind, use.Number);
            EXPECT_EQ(uses, expected) << file;
            ASSERT_FALSE(entries[0].ReadCrossReferences.empty());
            EXPECT_STREQ(entries[0].ReadCrossReferences[0].PartName, "Part, one");
        }
        // The order counts: the plain file, then the internal device's file, and the archive's own
        // name as the last element of the same list.
        const std::vector<std::string> packed = {
            m_project.File("Line4.host2.tag"), m_project.File("Line4.Qen.tag"), m_project.File("Line4.tgz")};
        EXPECT_EQ(m_packed, packed) << slot;
    }
}

// The sounds of a tag are looked up in the project's sound folder: only a tag a sound setting uses is
// asked for them, and every use of the others keeps its screen kind and number.
TEST_F(DeviceTagFilesTest, OnlyATagUsedByTheSoundSettingAsksForItsSoundIds)
{
    const CString folder = m_project.Path().c_str();
    DeviceFileRecord list;
    // "Siren" has sound IDs to give, but its uses of number 22 are of kinds 0 and 1, so it must
    // not be asked for. "Bell" has the (-1, 22) use that triggers the question.
    list.m_Addresses.Add(TakeOwnership(Tag("Siren", 2, 100, {22}, {{1, 22}, {-1, 23}, {-1, 3}})));
    list.m_Addresses.Add(TakeOwnership(Tag("Bell", 2, 101, {}, {{-1, 22}})));
    for (int slot : kSlots)
    {
        // Cleared for each serializer; otherwise the second one would find four names instead of
        // two.
        m_soundTagsAsked.clear();
        ASSERT_EQ(SendTo(slot, WM_SER_PACK_TAG_FILES, &folder, &list), 1) << slot;
        EXPECT_EQ(m_soundTagsAsked, std::vector<std::string>(2, "Bell")) << slot << ": once for each of the two files";
        const std::vector<TagInfoEntry> entries = Entries(m_project.File("Line4.host2.tag"));
        ASSERT_EQ(entries.size(), 2u) << slot;
        // Just the (-1, 23) use changes, to kind 15. (-1, 3) shows that kind -1 alone is not
        // enough for a new type; the number matters too.
        const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 22}, {1, 22}, {15, 23}, {-1, 3}};
        std::vector<std::pair<int32_t, int32_t>> uses;
        for (const CrossReferenceEntry& use : entries[0].ReadCrossReferences)
            uses.emplace_back(use.Kind, use.Number);
        EXPECT_EQ(uses, expected) << slot;
        ASSERT_EQ(entries[1].ReadCrossReferences.size(), 1u) << slot;
        EXPECT_EQ(entries[1].ReadCrossReferences[0].Number, 22) << slot << ": no sound ID given, the setting stays";
    }
}

TEST_F(DeviceTagFilesTest, ThePackListFollowsTheProjectsTagFileKind)
{
    // The file count includes the archive: 32 hosts + station file + internal file + archive = 35,
    // 16 + 1 + 1 = 18, and one plain file + 1 + 1 = 3. The first two rows show that the native
    // protocol name with kind 1, or kind 2 with another protocol, leads to the same list.
    struct Case
    {
        const char* protocol;
        uint32_t tagKind;
        size_t files;
        bool stationFile;
    } cases[] = {
        // The native-tag link's 32 hosts, its station file, the internal device's file, the archive.
        {"Ethernet/IP(Logix Native Tag)", 1, 35, true},
        {"Serial", 2, 35, true},
        {"ROC Protocol", 3, 18, false},
        {"Serial", 1, 3, false},
    };
    for (const Case& c : cases)
    {
        m_protocol = c.protocol;
        m_tagKind = c.tagKind;
        m_packed.clear();
        ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, nullptr, nullptr), 1) << c.protocol;
        ASSERT_EQ(m_packed.size(), c.files) << c.protocol;
        // The short list has a single plain file and no numbered hosts, so indexing element 15
        // would run past its end.
        if (c.files > 3)
        {
            EXPECT_EQ(m_packed[0], m_project.File("Line4.Host0.tag"));
            EXPECT_EQ(m_packed[15], m_project.File("Line4.Host15.tag"));
        }
        // This is also the index just behind the host files: 32, 16, or 0 when there are none.
        const size_t hosts = c.stationFile ? 32 : c.files > 3 ? 16 : 0;
        if (hosts > 0)
        {
            EXPECT_EQ(m_packed[hosts - 1], m_project.File("Line4.Host" + std::to_string(hosts - 1) + ".tag"))
                << c.protocol;
        }
        // Compares two truth values, so it also checks absence: at index 16 of the 18-file list
        // the internal device's file must stand, not the station file.
        EXPECT_EQ(m_packed[hosts] == m_project.File("Line4.ABTag.DAT"), c.stationFile) << c.protocol;
        // Counted from the end, so one check fits the three list lengths.
        EXPECT_EQ(m_packed[c.files - 2], m_project.File("Line4.Qen.tag"));
        EXPECT_EQ(m_packed.back(), m_project.File("Line4.tgz"));
    }
}

TEST_F(DeviceTagFilesTest, TagFilesThatCannotBeWrittenAreNotPacked)
{
    // Directories occupy both the internal file's name and its ".new" name, so a file can be
    // created under neither.
    ASSERT_TRUE(::CreateDirectoryA(m_project.File("Line4.Qen.tag.new").c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA(m_project.File("Line4.Qen.tag").c_str(), nullptr));
    for (int slot : kSlots)
    {
        EXPECT_EQ(SendTo(slot, WM_SER_PACK_TAG_FILES, nullptr, nullptr), 0) << slot;
        // An empty list here means the archive was never asked to pack, not merely that the
        // request answered 0.
        EXPECT_TRUE(m_packed.empty()) << slot;
    }
    ::RemoveDirectoryA(m_project.File("Line4.Qen.tag.new").c_str());
    ::RemoveDirectoryA(m_project.File("Line4.Qen.tag").c_str());
}

// Gives the same figure for whatever path is asked. A test changes bytes between two writes to go
// from a full volume to one with room.
struct FixedVolume : IFreeSpaceQuery
{
    uint64_t bytes = 0;
    uint64_t FreeBytesAt(const CString&) const override { return bytes; }
};

// A volume without room for a tag file is told with text 264 in an error box before anything is
// written: the request answers 0 and the old file stays. With room, the same list is written.
TEST_F(DeviceTagFilesTest, ATagFileWithoutRoomShowsText264AndKeepsTheOldFile)
{
    RecordingWindow strings(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            // The text ID is put into the text itself, so a box reading "message 264" proves which
            // ID was asked for.
            reinterpret_cast<CString*>(lParam)->Format("message %u", static_cast<unsigned>(wParam));
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    MessageBoxAnswerer boxes;
    const CString folder = m_project.Path().c_str();
    const std::string path = m_project.Write("Line4.host2.tag", "old tags");
    DeviceFileRecord list;
    list.m_Addresses.Add(TakeOwnership(Tag("Pump", 0, 100, {3})));
    FixedVolume volume;
    volume.bytes = 64; // less than the document's declaration and root
    // The writer is called directly with each format instead of through the slots, because that is
    // how the test passes in its own volume.
    for (const DeviceFilesFormat* format : {&DeviceTagFiles::kFormat410, &DeviceTagFiles::kFormat470})
    {
        EXPECT_EQ(DeviceTagFiles(*format, volume).WriteTagFiles(&folder, &list), 0);
        EXPECT_EQ(TempFolder::Read(path), "old tags");
        // Asserted before Last() is used, which needs at least one box to have been shown.
        ASSERT_GT(boxes.Count(), 0u);
        EXPECT_EQ(boxes.Last().text, "message 264");
        EXPECT_EQ(boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
    // The number of boxes so far; the same number after the successful write means that write
    // showed none.
    const size_t told = boxes.Count();
    // 1 << 20 is 1,048,576 bytes, against the 64 that were refused.
    volume.bytes = 1 << 20;
    EXPECT_EQ(DeviceTagFiles(DeviceTagFiles::kFormat410, volume).WriteTagFiles(&folder, &list), 1);
    ASSERT_EQ(Entries(path).size(), 1u);
    EXPECT_STREQ(Entries(path)[0].Tag, "Pump");
    EXPECT_EQ(boxes.Count(), told);
    // The strings window is local to this test while the table belongs to the fixture, so the slot
    // is emptied before the window's handle goes away.
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
}

// The native-tag link saves the documents of 32 hosts, so a load reads all 32 back.
TEST_F(DeviceTagFilesTest, TheNativeTagLinksTagsAreReadBackFromEveryHostThatIsSaved)
{
    m_protocol = "Ethernet/IP(Logix Native Tag)";
    m_tagKind = 2;
    // Hosts 0 to 31 in rising order, once each; a skipped, repeated or reordered host fails the
    // comparison.
    std::vector<int> expected;
    for (int host = 0; host < 32; ++host)
        expected.push_back(host);
    for (int slot : kSlots)
    {
        m_askedHosts.clear();
        DeviceFileRecord list;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1) << slot;
        EXPECT_EQ(m_askedHosts, expected) << slot;
    }
}

// A native-tag project that names no tag folder of the tag editor's keeps its host tag files in its own
// folder: the device manager is told to read those, not a text of the empty names, which names no
// file and would make it give up the host documents it has read.
TEST_F(DeviceTagFilesTest, ANativeTagProjectWithoutATagFolderHasItsOwnHostFilesRead)
{
    m_protocol = "Ethernet/IP(Logix Native Tag)";
    m_tagKind = 2;
    std::vector<std::string> told;
    // Replaces the fixture's device script for this test, so the hosts are no longer recorded and
    // device requests are answered 0. The load still has to answer 1.
    m_devices.SetScript(
        [&told](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Requests to open a tag file count when the number behind wParam is 2; others are
            // passed over.
            if (message == WM_DM_OPEN_TAG_FILE && *reinterpret_cast<int32_t*>(wParam) == 2)
                told.push_back(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam)));
            return 0;
        });
    for (int slot : kSlots)
    {
        told.clear();
        DeviceFileRecord list;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1) << slot;
        // Exactly one such request is expected, naming the project's folder and name without a
        // suffix.
        EXPECT_EQ(told, std::vector<std::string>{m_folder + m_name}) << slot;
    }
}

// A pack request first writes real files under one suffix; the loads then start from a different
// one and have to find the written suffix in the folder.
TEST_F(DeviceTagFilesTest, TheTagFilesOfTheProjectFolderAreLoadedWithTheirSuffix)
{
    m_suffix = ".plc3.tag";
    DeviceFileRecord written;
    written.m_Addresses.Add(TakeOwnership(Tag("Motor", 1, 40, {5})));
    ASSERT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_PACK_TAG_FILES, nullptr, &written), 1);
    // A file with a tag suffix but another project's name: ".plc9.tag" must not be picked up.
    m_project.Write("Other.plc9.tag", "<TagInfo/>");
    for (int slot : kSlots)
    {
        // Set again for each serializer, since the preceding load has changed m_suffix through the
        // hub. Without this the second pass would start with the right answer.
        m_suffix = ".host1.tag";
        DeviceFileRecord list;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_DEVICE_FILE, nullptr, &list), 1) << slot;
        EXPECT_EQ(m_suffix, ".plc3.tag") << "the hub is told the project's suffix";
        ASSERT_EQ(list.m_Addresses.GetSize(), 2) << slot;
        // The single written tag went into both files, so it is read twice: from the plain file
        // with kind 0, then from the internal device's file with kind 1.
        const int32_t kinds[] = {0, 1};
        for (int i = 0; i < 2; ++i)
        {
            const auto& tag = *static_cast<AddressUseRecord*>(list.m_Addresses[i]);
            EXPECT_STREQ(tag.m_TagName, "Motor");
            EXPECT_EQ(tag.m_Address.m_AddressKind, kinds[i]) << "the kind of the file read";
            EXPECT_EQ(tag.m_Address.m_StationNumber, 1);
            ASSERT_EQ(tag.m_Uses.GetSize(), 1);
            EXPECT_EQ(static_cast<AddressUseEntry*>(tag.m_Uses[0])->m_ScreenNumber, 5);
        }
    }
}

// Sending no list makes the tag come from the device script, whose address text "D 100-2" is
// padded to six digits, giving "D 000100-2".
TEST_F(DeviceTagFilesTest, NamesMadeFromAddressesArePaddedToTheDevicesWidth)
{
    m_namesByAddress = 1;
    ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, nullptr, nullptr), 1);
    const std::vector<TagInfoEntry> entries = Entries(m_project.File("Line4.host2.tag"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0].Name, "D 000100-2");
}

TEST_F(DeviceTagFilesTest, ADeviceIsRewrittenOnlyForTheNativeTagLink)
{
    // The record lives on the stack and is passed by address, which holds because it outlasts the
    // requests below.
    AddressUseRecord device;
    device.m_Address.m_AddressKind = 2;
    m_tagKind = 2;
    for (int slot : kSlots)
    {
        // Asked with tag kind 2 here and kind 1 below. Both answer 1, so the answer does not tell
        // whether a rewrite was needed; the host file is checked at the end for that reason.
        EXPECT_EQ(SendToSlot(slot, WM_SER_REFRESH_DEVICE_TAGS, reinterpret_cast<WPARAM>(&device), 1), 1);
        m_tagKind = 1;
        EXPECT_EQ(SendToSlot(slot, WM_SER_REFRESH_DEVICE_TAGS, reinterpret_cast<WPARAM>(&device), 0), 1);
        // Back to the native kind, so that the second serializer starts from the same state as the
        // first.
        m_tagKind = 2;
    }
    EXPECT_TRUE(TempFolder::Read(m_project.File("Line4.Host0.tag")).empty()) << "nothing was written";
}
} // namespace DeviceTagFilesTests
