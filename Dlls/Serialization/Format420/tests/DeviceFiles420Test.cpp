// The tag files of format 4.20 through request 1045 of each installed 4.20 library. The Seva build
// names a tag by its address with the number before any "-" padded with zeros to the device's digits,
// and writes a use of screen number 22 as a sound use (type 14) numbered by the sound manager's next
// tag id, and the screen numbers 23 and 24 as the types 15 and 16; the Rask build keeps format 4.10's
// names and uses as they stand.
#include "Format410/tests/DataFiles410Fixture.h"

#include <utility>
#include <vector>

#include "CDWordArray.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "TagInfo/CTagInfoFile.h"

namespace DeviceFiles420Tests
{
using Uses = std::vector<std::pair<int32_t, int32_t>>; // (screen type, screen number)

struct Series420
{
    const char* library;
    bool seva;
};
const Series420 kSeries[] = {{"Seva\\SevaSerialization_420.dll", true}, {"Rask\\RaskSerialization_420.dll", false}};

AddressUseRecord* Tag(const char* name, const Uses& uses)
{
    auto* tag = new AddressUseRecord;
    tag->m_TagName = name;
    tag->m_AddressText = "2:DR100";
    tag->m_Address.m_DeviceNumber = 10;
    for (const auto& [kind, screen] : uses)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = kind;
        use->m_ScreenNumber = screen;
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}

class DeviceFiles420Test : public DataFiles410Fixture, public testing::WithParamInterface<Series420>
{
protected:
    DeviceFiles420Test() : DataFiles410Fixture(GetParam().library)
    {
        m_sounds.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SND_GET_TAG_IDS)
                    return 0;
                m_soundTexts.emplace_back(static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam)));
                for (DWORD id : m_soundIds)
                    reinterpret_cast<CDWordArray*>(lParam)->Add(id);
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_SOUND_MANAGER, m_sounds.Handle());
    }
    // The one tag packed through 1045, as the project's tag file holds it.
    TagInfoEntry Packed(AddressUseRecord* tag)
    {
        DeviceFileRecord list;
        list.m_Addresses.Add(TakeOwnership(tag));
        const CString folder = Folder();
        EXPECT_EQ(Ask(WM_SER_PACK_TAG_FILES, &folder, &list), 1);
        CTagInfoFile file;
        EXPECT_TRUE(file.Load(File("PRJ.A.tag").c_str()));
        return file.m_Entries.empty() ? TagInfoEntry() : file.m_Entries[0];
    }
    static Uses UsesOf(const TagInfoEntry& entry)
    {
        Uses uses;
        for (const CrossReferenceEntry& use : entry.ReadCrossReferences)
            uses.emplace_back(use.Kind, use.Number);
        return uses;
    }

    std::vector<DWORD> m_soundIds;
    std::vector<std::string> m_soundTexts;
    RecordingWindow m_sounds;
};

// The device manager's address text of two pieces: its second piece padded in the Seva build; a text of
// another number of pieces stays as it is in both.
TEST_P(DeviceFiles420Test, AnAddressNamesNumberIsPaddedToTheDevicesDigitsInTheSevaBuild)
{
    m_namesByAddress = 1;
    const struct
    {
        const char* text;
        int32_t digits;
        const char* seva;
    } cases[] = {{"D 12-3", 4, "D 0012-3"}, {"D 1234-5", 4, "D 1234-5"}, {"D 12345", 4, "D 12345"},
                 {"D 7", 3, "D 007"},       {"D 7", 0, "D 7"},           {"X Y Z", 6, "X Y Z"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        m_addressText = c.text;
        m_digitCount = c.digits;
        EXPECT_STREQ(Packed(Tag("Pump", {})).Name, GetParam().seva ? c.seva : c.text);
    }
}

// The sound manager's ids for the tag name (asked for each of the project's and the internal device's
// files) number the settings' uses of 22 in turn, from the first; once they are given out a use of 22
// stays as it is. A number given out may itself be 23 or 24 and then takes that number's type, as the
// settings' uses of 23 and 24 do. Base and popup screens of those numbers keep their screens' uses.
TEST_P(DeviceFiles420Test, TheSettingsUsesOfTwentyTwoToTwentyFourTakeTheirTypesInTheSevaBuild)
{
    const Uses stored = {{-1, 22}, {-1, 22}, {-1, 22}, {-1, 23}, {-1, 24}, {-1, 9},
                         {0, 1},   {0, 22},  {0, 23},  {1, 24}};
    m_soundIds = {5, 24};
    const TagInfoEntry entry = Packed(Tag("Siren", stored));
    if (!GetParam().seva)
    {
        EXPECT_EQ(UsesOf(entry), stored) << "format 4.10's uses as they stand";
        EXPECT_TRUE(m_soundTexts.empty());
        return;
    }
    const Uses expected = {{14, 5}, {16, 24}, {-1, 22}, {15, 23}, {16, 24}, {-1, 9},
                           {0, 1},  {0, 22},  {0, 23},  {1, 24}};
    EXPECT_EQ(UsesOf(entry), expected);
    EXPECT_EQ(m_soundTexts, std::vector<std::string>({"Siren", "Siren"})) << "asked for each of the two files";

    // No ids: the uses of 22 stay; a tag without a name is asked by its address text.
    m_soundIds.clear();
    m_soundTexts.clear();
    const Uses noIds = {{-1, 22}, {15, 23}, {16, 24}, {-1, 9}, {0, 1}, {0, 23}};
    EXPECT_EQ(UsesOf(Packed(Tag("", {{-1, 22}, {-1, 23}, {-1, 24}, {-1, 9}, {0, 1}, {0, 23}}))), noIds);
    EXPECT_EQ(m_soundTexts, std::vector<std::string>({"2:DR100", "2:DR100"}));
}

INSTANTIATE_TEST_SUITE_P(Series, DeviceFiles420Test, testing::ValuesIn(kSeries),
                         [](const testing::TestParamInfo<Series420>& info)
                         { return info.param.seva ? std::string("Seva") : std::string("Rask"); });
} // namespace DeviceFiles420Tests
