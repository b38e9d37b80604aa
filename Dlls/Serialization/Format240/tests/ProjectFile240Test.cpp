// The format-2.40 binary project file and "Project.dat" through the installed Lobi 2.40 library: the
// load (1039) of the file with its three added blocks, the interface entries read for the listed items,
// the model rule of a panel of version 5, 23, 2, the values this format keeps as stored, the host
// number key "SSD" both ways, and damaged files, which change nothing.
#include "Installed240Fixture.h"

#include <memory>
#include <random>
#include <set>
#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Goldens260.h"
#include "ProjectFile240Golden.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/TypedSetting.h"
#include "SectionKeyImage.h"
#include "SeededMutation.h"

namespace
{
using Layout = golden240::ProjectFileLayout;
constexpr UINT kFormatWord = 1048;

// The names of the folder's files, to show a refused request created nothing.
std::set<std::string> FilesOf(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::string WithModel(std::string file, uint8_t first, uint8_t second, uint8_t third)
{
    golden260::Put<uint8_t>(file, Layout::kHeaderModel, first);
    golden260::Put<uint8_t>(file, Layout::kHeaderModel + 1, second);
    golden260::Put<uint8_t>(file, Layout::kHeaderModel + 2, third);
    return file;
}

class ProjectFile240Test : public Installed240Fixture
{
protected:
    ProjectSettingsBundle Bundle() const
    {
        ProjectSettingsBundle bundle = LoggingProject();
        bundle.m_Settings.m_ProjectName = "Line";
        return bundle;
    }

    ProjectSettingsBundle Loaded(const std::string& file, ProjectSettingsBundle bundle, LRESULT expected = 1)
    {
        m_folder.Write(kProjectFile, file);
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), expected);
        return bundle;
    }
    ProjectSettingsBundle Loaded(const std::string& file) { return Loaded(file, Bundle()); }

    NetworkAddressSetting& FirstStation(ProjectSettingsBundle& bundle) const
    {
        return *static_cast<NetworkAddressSetting*>(bundle.m_Settings.StationList().m_Entries[0]);
    }

    DeviceManagerDouble m_addresses{m_process};
};

// The added blocks reach the settings, and every block after them reads as in format 2.30; serial port
// 2's codes and the alarm bit table's size are taken as stored (2.30: 9600 baud, 8 bits, stop bits 0 and
// 1024 items).
TEST_F(ProjectFile240Test, TheAddedBlocksReachTheSettingsAndTheLaterBlocksStayInPlace)
{
    const uint32_t channel1 = m_addresses.Add(1, 0, 51, 255);
    const uint32_t e = m_addresses.Add(1, 0, 40, 255);
    ProjectSettingsBundle bundle = Loaded(golden240::ProjectFile({}));
    ProjectSettings& s = bundle.m_Settings;
    EXPECT_EQ(s.EthernetValue(1), 0xC0A80001u);
    EXPECT_EQ(s.EthernetValue(2), 502u);
    EXPECT_EQ(s.EthernetValue(3), 0xFFFFFF00u);

    EXPECT_EQ(s.Serial2BaudRate(), 38400u) << "baud-rate code 6 as stored";
    EXPECT_EQ(s.Serial2DataBits(), 7u) << "data-bits code 0 as stored";
    EXPECT_EQ(s.Serial2Parameter(4), 2u) << "byte 3 as stored";
    EXPECT_EQ(bundle.m_CellTable.m_AlarmLogEntryCount, 0x7777) << "bytes 8 and 9 of the alarm settings";

    EXPECT_EQ(s.m_Opt24, 7) << "block 2";
    EXPECT_STREQ(s.m_Text124, "STATION8") << "block 16";
    EXPECT_STREQ(s.m_ProjectName, "Line");
    EXPECT_STREQ(s.m_Text236, "Second") << "block 20";
    EXPECT_EQ(s.m_Opt280, 4711u);
    EXPECT_EQ(bundle.m_CellTable.m_AlarmTag1, e) << "block 22";
    ASSERT_EQ(bundle.m_CellTable.m_Cells.GetSize(), 1024);
    EXPECT_EQ(bundle.m_CellTable.m_Cells[16].BitTag(), channel1) << "the channels after the fixed blocks";
    EXPECT_EQ(bundle.m_CellTable.m_Cells[17].BitValueB(), 1017);
}

// Without listed items block 13 is 32 raw bytes; a panel of version 5, 23, 2 takes the first station's
// address from bytes 0 to 3 (lowest byte first) and its port from bytes 4 and 5; another version leaves
// the station as it was.
TEST_F(ProjectFile240Test, TheModelRuleTakesTheStationFromTheRawEntryBlock)
{
    golden240::AddedBlocks added;
    ExpectedBytes raw;
    raw.U32(0x04030201).U16(502).Raw(std::string(26, '\x77'));
    added.entries = raw.Bytes();
    const std::string file = golden240::ProjectFile({}, added);

    ProjectSettingsBundle linked = Loaded(WithModel(file, 5, 23, 2));
    EXPECT_STREQ(FirstStation(linked).m_IpAddress, "1.2.3.4");
    EXPECT_EQ(FirstStation(linked).m_PortNumber, 502);

    ProjectSettingsBundle other = Loaded(WithModel(file, 5, 23, 3));
    EXPECT_STREQ(FirstStation(other).m_IpAddress, "");
    EXPECT_EQ(FirstStation(other).m_PortNumber, NetworkAddressSetting().m_PortNumber);
}

// Listed items of the types 0, 3 and 6 (declared length 5) read 4 + 4 + 6 bytes of block 13, the rest
// being raw; each value goes to its item, and the model rule takes the last type-0 and type-3 values.
TEST_F(ProjectFile240Test, ListedItemsReadTheirValuesFromTheEntryBlock)
{
    golden240::AddedBlocks added;
    ExpectedBytes entries;
    entries.U32(0x0A00A8C0).U32(8080).Raw(std::string("ABC\0\0\0", 6)).Raw(std::string(18, '\x77'));
    added.entries = entries.Bytes();
    ProjectSettingsBundle bundle = Bundle();
    auto& items = bundle.m_Settings.m_TypedSettings.m_Settings;
    items.Add(std::make_unique<TypedSetting0>());
    items.Add(std::make_unique<TypedSetting3>());
    auto text = std::make_unique<TypedSetting6>();
    text->m_MaxLength = 5;
    items.Add(std::move(text));

    ProjectSettingsBundle loaded = Loaded(WithModel(golden240::ProjectFile({}, added), 5, 23, 2), bundle);
    const auto& read = loaded.m_Settings.m_TypedSettings.m_Settings;
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(static_cast<const TypedSetting0*>(read[0])->m_Value, 0x0A00A8C0u);
    EXPECT_EQ(static_cast<const TypedSetting3*>(read[1])->m_Value, 8080);
    EXPECT_STREQ(static_cast<const TypedSetting6*>(read[2])->m_Value, "ABC");
    EXPECT_STREQ(FirstStation(loaded).m_IpAddress, "192.168.0.10");
    EXPECT_EQ(FirstStation(loaded).m_PortNumber, 8080);
}

// Items whose values would pass the block's 32 bytes are not read: eight numbers fill it, the ninth keeps
// its value, and the blocks after it stand where the table puts them.
TEST_F(ProjectFile240Test, ItemsPastTheEntryBlockKeepTheirValues)
{
    golden240::AddedBlocks added;
    ExpectedBytes entries;
    for (uint32_t value = 1; value <= 8; ++value)
        entries.U32(value * 11);
    added.entries = entries.Bytes();
    ProjectSettingsBundle bundle = Bundle();
    auto& items = bundle.m_Settings.m_TypedSettings.m_Settings;
    for (int i = 0; i < 9; ++i)
    {
        auto item = std::make_unique<TypedSetting1>();
        item->m_Value = -5;
        items.Add(std::move(item));
    }
    ProjectSettingsBundle loaded = Loaded(golden240::ProjectFile({}, added), bundle);
    const auto& read = loaded.m_Settings.m_TypedSettings.m_Settings;
    ASSERT_EQ(read.GetSize(), 9);
    EXPECT_EQ(static_cast<const TypedSetting1*>(read[0])->m_Value, 11);
    EXPECT_EQ(static_cast<const TypedSetting1*>(read[7])->m_Value, 88);
    EXPECT_EQ(static_cast<const TypedSetting1*>(read[8])->m_Value, -5) << "past the block";
    EXPECT_STREQ(loaded.m_Settings.m_Text124, "STATION8") << "the next blocks in place";
}

// An item that starts below the block's 32 bytes is read whole: three texts of declared length 7 (7 + 3
// bytes each) and a number make a block of 34 bytes, the next blocks after the number's last byte; a
// fifth item, which would start at 34, keeps its value.
TEST_F(ProjectFile240Test, AnItemStartingBelow32BytesIsReadWhole)
{
    golden240::AddedBlocks added;
    ExpectedBytes entries;
    entries.Raw(std::string("ONE\0\0\0\0\0\0\0", 10)).Raw(std::string("TWO\0\0\0\0\0\0\0", 10));
    entries.Raw(std::string("SIXCHAR\0\0\0", 10)).U32(0x12345678);
    added.entries = entries.Bytes();
    ProjectSettingsBundle bundle = Bundle();
    auto& items = bundle.m_Settings.m_TypedSettings.m_Settings;
    for (int i = 0; i < 3; ++i)
    {
        auto text = std::make_unique<TypedSetting6>();
        text->m_MaxLength = 7;
        items.Add(std::move(text));
    }
    items.Add(std::make_unique<TypedSetting1>());
    auto fifth = std::make_unique<TypedSetting1>();
    fifth->m_Value = -5;
    items.Add(std::move(fifth));

    ProjectSettingsBundle loaded = Loaded(golden240::ProjectFile({}, added), bundle);
    const auto& read = loaded.m_Settings.m_TypedSettings.m_Settings;
    ASSERT_EQ(read.GetSize(), 5);
    EXPECT_STREQ(static_cast<const TypedSetting6*>(read[0])->m_Value, "ONE");
    EXPECT_STREQ(static_cast<const TypedSetting6*>(read[2])->m_Value, "SIXCHAR");
    EXPECT_EQ(static_cast<const TypedSetting1*>(read[3])->m_Value, 0x12345678);
    EXPECT_EQ(static_cast<const TypedSetting1*>(read[4])->m_Value, -5) << "starts at 34";
    EXPECT_STREQ(loaded.m_Settings.m_Text124, "STATION8") << "the next blocks after the 34 bytes";
}

// A file cut inside or after the added blocks, one grown, one of too many channels or a missing one
// answer 0: the bundle is as it was, "Project.dat" is not read and the folder gains no file.
TEST_F(ProjectFile240Test, ADamagedFileChangesNothing)
{
    const std::string good = golden240::ProjectFile({});
    std::string tooMany = good;
    golden260::Put<uint8_t>(tooMany, golden230::ProjectFileLayout::kAlarmSettings + Layout::kAddedBytes, 65);
    tooMany.resize(1448 + Layout::kAddedBytes + 65 * 80);
    const std::pair<const char*, std::string> cases[] = {
        {"cut inside the entry block", good.substr(0, Layout::kEntries + 10)},
        {"the 2.30 length", good.substr(0, good.size() - Layout::kAddedBytes)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte more", good + std::string(1, '\0')},
        {"65 channels", tooMany},
    };
    {
        CIniFile projectDat(Folder() + "Project.dat", "PRJ", 1);
        projectDat.WriteInt("SSD", 77, "DEVICE");
    }
    for (const auto& c : cases)
    {
        m_addresses.m_hostNumber = 5;
        m_folder.Write(kProjectFile, c.second);
        const std::set<std::string> before = FilesOf(std::string(static_cast<LPCSTR>(Folder())));
        ProjectSettingsBundle bundle = Bundle();
        bundle.m_Settings.EthernetValue(1) = 9;
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << c.first;
        EXPECT_EQ(bundle.m_Settings.EthernetValue(1), 9u) << c.first;
        EXPECT_EQ(m_addresses.m_hostNumber, 5) << c.first << ": Project.dat is not read";
        EXPECT_EQ(FilesOf(std::string(static_cast<LPCSTR>(Folder()))), before) << c.first;
    }
    std::remove(File(kProjectFile).c_str());
    ProjectSettingsBundle bundle = Bundle();
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 0) << "no file";
}

// Seeded mutants of the golden load or are refused, never crash; a refused one leaves the bundle.
TEST_F(ProjectFile240Test, MutantsOfTheGoldenLoadOrAreRefused)
{
    std::mt19937 random(240);
    const std::string golden = golden240::ProjectFile({});
    const int refused = RefusedMutants(golden, random, 60, "project file ",
                                       [&](const std::string& mutant, const std::string& label)
                                       {
                                           m_folder.Write(kProjectFile, mutant);
                                           ProjectSettingsBundle bundle = Bundle();
                                           bundle.m_Settings.EthernetValue(2) = 9;
                                           const LRESULT answer = Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle);
                                           if (answer == 0)
                                           {
                                               EXPECT_EQ(bundle.m_Settings.EthernetValue(2), 9u) << label;
                                           }
                                           return static_cast<int>(answer);
                                       });
    EXPECT_GT(refused, 0);
}

// The save writes the device manager's host number as "SSD" of "DEVICE" beside the project's keys, and
// the load hands it back; a file without the section gives 0.
TEST_F(ProjectFile240Test, TheHostNumberIsKeptInProjectDat)
{
    m_folder.Write(kProjectFile, golden240::ProjectFile({}));
    ProjectSettingsBundle bundle = Bundle();
    m_addresses.m_hostNumber = 12;
    Ask(WM_SER_SAVE_PROJECT_FILE, nullptr, &bundle);
    SectionKeys keys = ReadSectionKeys(File("Project.dat"), true);
    EXPECT_EQ(keys["DEVICE"]["SSD"], "12");
    EXPECT_EQ(keys["PRJ"].count("PN"), 1u);
    EXPECT_EQ(keys.count("IPADDRESS"), 0u) << "the keys alone beside the host number";

    m_addresses.m_hostNumber = 0;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
    EXPECT_EQ(m_addresses.m_hostNumber, 12);

    std::remove(File("Project.dat").c_str());
    {
        CIniFile projectDat(Folder() + "Project.dat", "PRJ", 1);
        projectDat.WriteInt("AOB", 3);
    }
    m_addresses.m_hostNumber = 7;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, nullptr, &bundle), 1);
    EXPECT_EQ(m_addresses.m_hostNumber, 0);
}

// The format word (1048) is answered as a number; a file that ends before the general options do (the
// word whole at 28 and 29) or no integer answer 0, the integer as it was.
TEST_F(ProjectFile240Test, TheFormatWordIsANumber)
{
    m_folder.Write(kProjectFile, golden240::ProjectFile({}));
    uint16_t word = 1;
    ASSERT_EQ(Ask(kFormatWord, &m_settings, &word), 1);
    EXPECT_EQ(word, 0x0AF3);
    m_folder.Write(kProjectFile, golden240::ProjectFile({}).substr(0, 29));
    word = 1;
    EXPECT_EQ(Ask(kFormatWord, &m_settings, &word), 0);
    EXPECT_EQ(word, 1);
    EXPECT_EQ(Ask(kFormatWord, &m_settings, nullptr), 0);
}
} // namespace
