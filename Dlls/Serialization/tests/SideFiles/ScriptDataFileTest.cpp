// "Script.dat" beside the script code file, through both installed serializers' slots (1062 writes,
// 1061 reads): the unscrambled sections and keys, texts with commas kept whole, portions of 75 scripts
// with the 76th's section split between two, the addresses registered with the device manager, and
// files naming more than they hold.
#include "InstalledSerializers.h"
#include "LostScriptSection.h"

#include <set>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Scripts/ScriptItemList.h"
#include "ScriptDeviceEntries.h"
#include "SectionFileImage.h"
#include "SideFiles/ScriptDataFile.h"

namespace ScriptDataFileTests
{
// The record comes from the heap with nobody owning it yet; each test hands it to a list through
// TakeOwnership. The name set here turns up in none of the keys expected from the data file, which
// know a script by its number alone.
ScriptItemRecord* Script(uint32_t number)
{
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = number;
    script->m_Name.Format("Script%u", number);
    return script;
}

class ScriptDataFileTest : public InstalledSerializers
{
protected:
    ScriptDataFileTest()
        : m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The extension is the one request answered here: the caller's CString is filled
                  // in and 1 returned. Every other message gets 0, so a further question to the
                  // project database would show up as a refusal.
                  if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "scp";
                  return 1;
              }),
          m_devices(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The kind is derived from the device number in wParam, so a test can tell that
                  // the serializer asked for it: device 1 gives 11, a value that stands nowhere in
                  // the file.
                  if (message == WM_DM_GET_DEVICE_KIND)
                  {
                      *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) + 10;
                      return 1;
                  }
                  if (message != WM_DM_REGISTER_ADDRESS)
                      return 0;
                  // The address is copied before the handle is worked out from the vector's size,
                  // so the first registration gets 501, the second 502. Clearing m_registered
                  // therefore also restarts the handles.
                  m_registered.push_back(*reinterpret_cast<DeviceAddress*>(wParam));
                  *reinterpret_cast<uint32_t*>(lParam) = 500 + static_cast<uint32_t>(m_registered.size());
                  return 1;
              })
    {
        // The requests travel through the slot table, so both windows must be entered before a
        // test sends its first save or load.
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    std::string File() const { return m_project.File("Script.dat"); }

    RecordingWindow m_database;
    RecordingWindow m_devices;
    // Copies of the addresses in the order they were registered; the pointer in the message is not
    // kept.
    std::vector<DeviceAddress> m_registered;
};

TEST_F(ScriptDataFileTest, UsesAndDevicesRoundTripAndTheAddressesAreRegistered)
{
    ScriptItemList scripts;
    ScriptItemRecord* first = Script(3);
    // The kind given here is not the number in the file: kind 0 is written as 1 and kind 1 as 7,
    // as the first field of keys "1" and "2" below shows.
    first->AddUse(0, 3, 12, "Lamp1");
    first->AddUse(1, 5, 2, "Valve, main");
    first->m_FirstArray.Add(DeviceEntry(2, 1, 100, 255, 77, "Tank, level", 1));
    // This entry has kind 0 and a further value of 55. The file gets 0 in that place
    // ("0,0,5,3,0,,0"), so the 55 must not come back on reading.
    first->m_FirstArray.Add(DeviceEntry(0, 0, 5, 3, 55, "", 0));
    scripts.Add(TakeOwnership(first));
    scripts.Add(TakeOwnership(Script(9)));
    for (int slot : kSlots)
    {
        // Without this the second slot's handles would start at 503 and the check for 501 would
        // fail.
        m_registered.clear();
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_SCRIPT_FILE, nullptr, &scripts), 1) << slot;
        // Sections are numbered by place in the list and "SID" carries the script's own number:
        // script 3 is S1 and script 9 is S2. The whole map is compared, so a surplus key fails as
        // well as an absent one.
        const std::map<std::string, SectionFileImage::Keys> expected = {
            {"SSG", {{"SC", "2"}}},
            {"S1",
             {{"SID", "3"},
              {"OC", "2"},
              {"1", "1,3,0,0,12,Lamp1"},
              {"2", "7,5,0,0,2,Valve, main"},
              {"DC", "2"},
              {"DEV1", "2,1,100,255,77,Tank, level,1"},
              {"DEV2", "0,0,5,3,0,,0"}}},
            {"S2", {{"SID", "9"}, {"OC", "0"}, {"DC", "0"}}}};
        EXPECT_EQ(SectionFileImage(File()).m_sections, expected) << slot;

        ScriptItemList read;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1) << slot;
        ASSERT_EQ(read.GetCount(), 2) << slot;
        const ScriptItemRecord& script = read.At(0);
        EXPECT_EQ(script.m_ScriptNumber, 3u);
        ASSERT_EQ(script.m_Uses.GetSize(), 2);
        // The elements of m_Uses need a cast to reach the fields; it holds because the uses read
        // from this file are IndexedTextRecord objects. The 7 in the file has become index 1
        // again.
        const auto& popup = *static_cast<IndexedTextRecord*>(script.m_Uses[1]);
        EXPECT_EQ(popup.m_Index, 1);
        EXPECT_EQ(popup.m_ScreenNumber, 5u);
        EXPECT_STREQ(popup.m_Text, "Valve, main");
        ASSERT_EQ(script.m_FirstArray.GetSize(), 2);
        const NamedArrayRecord& tank = script.m_FirstArray[0];
        EXPECT_STREQ(tank.m_Name, "Tank, level") << "a device text with a comma keeps its kind";
        EXPECT_EQ(tank.m_Kind, 1u);
        EXPECT_EQ(tank.m_WordCount, 77u);
        EXPECT_EQ(tank.m_AddressHandle, 501u) << "the device manager's handle";
        EXPECT_EQ(script.m_FirstArray[1].m_WordCount, 0u) << "only kind 1 stores the further value";
        ASSERT_EQ(m_registered.size(), 2u);
        EXPECT_EQ(m_registered[0].m_StationNumber, 2);
        EXPECT_EQ(m_registered[0].m_DeviceNumber, 1);
        EXPECT_EQ(m_registered[0].m_AddressNumber, 100u);
        EXPECT_EQ(m_registered[0].m_AddressKind, 11) << "the kind the device manager gives for device 1";
    }
}

// A portion is saved once the 76th (151st) script's "SID" and "OC" are in: its other keys go into a
// second copy of its section, which the reader joins to the first.
TEST_F(ScriptDataFileTest, TwoHundredScriptsAreWrittenInPortionsThatSplitThe76thAnd151stSections)
{
    ScriptItemList scripts;
    // Numbers run with the places, so the script at index i has number, screen and address i + 1,
    // which the checks after loading rely on.
    for (uint32_t number = 1; number <= 200; ++number)
    {
        ScriptItemRecord* script = Script(number);
        script->AddUse(0, number, 1, "P");
        script->m_FirstArray.Add(DeviceEntry(0, 1, number, 255, 0, "D", 0));
        scripts.Add(TakeOwnership(script));
    }
    for (int slot : kSlots)
    {
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_SCRIPT_FILE, nullptr, &scripts), 1) << slot;
        const SectionFileImage image(File());
        // One "SSG" section and 200 script sections. A split section counts once here because the
        // map is keyed by name; the second copies show only in m_repeated and m_copies.
        EXPECT_EQ(image.m_sections.size(), 201u) << slot;
        EXPECT_EQ(image.m_repeated, (std::set<std::string>{"S76", "S151"})) << slot;
        // A vector of key sets, not one merged set, so the test sees which keys went into which
        // copy and that the one with "SID" comes first.
        std::vector<std::set<std::string>> copiesOf76;
        for (const auto& [name, keys] : image.m_copies)
            if (name == "S76")
                copiesOf76.push_back(keys);
        const std::vector<std::set<std::string>> expected = {{"SID", "OC"}, {"1", "DC", "DEV1"}};
        EXPECT_EQ(copiesOf76, expected) << slot;
        EXPECT_EQ(image.m_sections.at("S200").at("1"), "1,200,0,0,1,P") << slot;

        ScriptItemList read;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), 1) << slot;
        ASSERT_EQ(read.GetCount(), 200) << slot;
        // Index 75 is script 76 and index 150 is script 151, the two split ones; 74 and 76 are the
        // neighbours of the first split. A reader that stopped at the first copy would find "OC"
        // but neither key "1" nor "DEV1", and both sizes would be 0.
        for (int i : {74, 75, 76, 150})
        {
            ASSERT_EQ(read.At(i).m_Uses.GetSize(), 1) << slot << ", script " << i;
            EXPECT_EQ(static_cast<IndexedTextRecord*>(read.At(i).m_Uses[0])->m_ScreenNumber,
                      static_cast<uint32_t>(i + 1));
            ASSERT_EQ(read.At(i).m_FirstArray.GetSize(), 1) << slot << ", script " << i;
            EXPECT_EQ(read.At(i).m_FirstArray[0].m_Address.m_Address, static_cast<uint32_t>(i + 1));
        }
    }
}

// A count past what the file holds reads what it holds: the script's use and its one address; a
// station beyond 15 refuses the file, changing no script.
TEST_F(ScriptDataFileTest, AFileNamingMoreThanItHoldsReadsWhatItHoldsAndABadStationChangesNoScript)
{
    // Each case spoils one key of a well-formed file. The count 2147483647 is the largest signed
    // 32-bit number, so a reader that looped or allocated by the count alone would not finish in
    // reasonable time.
    struct Case
    {
        const char* what;
        const char* key;
        const char* value;
        LRESULT answer;
    } cases[] = {
        {"more scripts than the file holds", "SC", "2147483647", 1},
        {"more device entries than keys", "DC", "3", 1},
        {"a station beyond 15", "DEV1", "16,1,100,255,0,T,0", 0},
    };
    for (const Case& c : cases)
    {
        ScriptItemList scripts;
        ScriptItemRecord* script = Script(4);
        script->AddUse(0, 1, 1, "P");
        script->m_FirstArray.Add(DeviceEntry(1, 1, 1, 255, 0, "T", 0));
        scripts.Add(TakeOwnership(script));
        // Saved anew for each case, so the key spoiled by the case before is whole again.
        ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCRIPT_FILE, nullptr, &scripts), 1);
        // The key's first letter picks its section: "SC" belongs to "SSG", while "DC" and "DEV1"
        // belong to the first script's "S1".
        CIniFile(File().c_str(), c.key[0] == 'S' ? "SSG" : "S1", 1).WriteString(c.key, c.value);
        for (int slot : kSlots)
        {
            m_registered.clear();
            ScriptItemList read;
            EXPECT_EQ(SendTo(slot, WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), c.answer) << c.what;
            ASSERT_EQ(read.GetCount(), 1) << c.what << ": the code file's script";
            // On a refusal the script is still listed, but without its use, although the use's
            // line is intact. Nothing may have been registered either, so the station has to be
            // checked before the device manager is asked.
            EXPECT_EQ(read.At(0).m_Uses.GetSize(), c.answer == 1 ? 1 : 0) << c.what;
            EXPECT_EQ(m_registered.size(), c.answer == 1 ? 1u : 0u) << c.what;
        }
    }
}

TEST(ScriptDeviceEntry, FieldsArePlacedByPositionAndTheTextTakesItsCommas)
{
    // The text lies between the fifth comma and the last one: in "2,1,100,255,77,Tank, level,1"
    // that leaves "Tank, level", and the 1 after it is the kind. "4,1,41" ends before the text, so
    // name and kind keep their earlier values, whereas the empty text of "5,1,42,0,0,,0" does
    // replace the name.
    struct Case
    {
        const char* text;
        uint8_t station;
        uint32_t address;
        const char* name;
        uint32_t kind;
    } cases[] = {
        {"2,1,100,255,77,Tank, level,1", 2, 100, "Tank, level", 1},
        {"3,1,40,0,0,T,2", 3, 40, "T", 2},
        {"4,1,41", 4, 41, "old", 9},
        {"5,1,42,0,0,,0", 5, 42, "", 0},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case with the name "old" and kind 9, values that tell a field left
        // alone from one that was set.
        NamedArrayRecord entry = DeviceEntry(0, 0, 0, 255, 0, "old", 9);
        ScriptDataFile::ParseDeviceEntry(c.text, entry);
        EXPECT_EQ(entry.m_Address.m_Station, c.station) << c.text;
        EXPECT_EQ(entry.m_Address.m_Address, c.address) << c.text;
        EXPECT_STREQ(entry.m_Name, c.name) << c.text;
        EXPECT_EQ(entry.m_Kind, c.kind) << c.text;
    }
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place (without uses or addresses; with its own; the line before in place of the lost one), and the
// script after it keeps its own.
TEST_F(ScriptDataFileTest, ALostMiddleSectionIsReadInItsPlace)
{
    // The lambda binds the slot, so the shared check can send its own requests without knowing
    // which serializer answers. It captures by reference, which holds as long as the helper calls
    // it before returning.
    for (int slot : kSlots)
        LostScriptSection::ExpectEveryLossInPlace(File(), "SSG", "SC", LostScriptSection::DeviceLine::Seven,
                                                  [&](UINT request, ScriptItemList& list)
                                                  { return SendTo(slot, request, nullptr, &list); });
}
} // namespace ScriptDataFileTests
