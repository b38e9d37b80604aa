// The format-3.30 binary project file and its "Project.dat" through the installed Lobi library: the
// image byte for byte from the layout tables of 57.216 (no stations, 16 stations, a project script),
// loaded and saved back to the same bytes; the serial that is also the value "CT"; the transfer
// header read from the binary project file when the project has no transfer file; and the header
// model each of the five series' libraries keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/AddressListSetting.h"

namespace ProjectFile330Test
{
struct Station
{
    std::string text;
    uint8_t level;
    uint16_t value;
    std::string secondText;
};

std::string Field(const std::string& text, size_t width)
{
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    return bytes;
}

ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}

// The project script block and its trigger: switched off (flag word 0, the fresh image's zeros) or
// script 12 on a value condition of 2.7, kept as its whole part times ten.
enum class Script
{
    Off,
    OnValue27
};

// The file of Part 57.216's tables for the settings the tests design, block by block.
std::string ExpectedImage(const std::vector<Station>& stations, Script script, uint8_t model = 21)
{
    const uint32_t n = static_cast<uint32_t>(stations.size());
    ExpectedBytes b;
    // 1 header: size, 0, version 3.30 as its second, third and first part, 0, the value, 0, model,
    // the five setting bytes
    b.U16(static_cast<uint16_t>(584 + 28 * n)).U16(0).U8(0x30).U8(0x00).U8(0x03).U8(0).U32(0x11223344).U32(0);
    b.U8(model).U8(0x02).U8(1).U8(2).U8(3).U8(0xFF).U16(0);
    // 2 panel block: three words, the switches through their maps, switch A and B as 64, an address
    b.I16(7).I16(-2).I16(0).U8(255).U8(1).I16(9).U8(64).U8(0);
    Address(b, 1, 2, 255, 0x100);
    b.U8(1).U8(0xAB).U8(1).U8(0).U8(1).U8(0).I16(0).U32(77);
    // 3 first tag reference; 4 flag block; 5 code pair; 6 second tag reference (no address)
    Address(b, 1, 0, 5, 0x20);
    b.U8(1).Raw(std::string(11, '\0'));
    b.U8(0).U8(1).U16(0);
    Address(b, 0, 0, 255, 0);
    // 7 option block: its bit bytes and codes, its address, the link-area words at 20 and 22
    b.U8(0x01).U8(0).U8(0x08).U8(0).U8(0x27).U8(1).U16(0).U8(1).U8(0x33).U8(1).U8(0);
    Address(b, 1, 1, 255, 0x55);
    b.U16(0x120).U16(0x240);
    // 8 access block: its bits, no address, the eight-character text
    b.U8(1).U8(0xFE).U8(0xFF).U8(0x3F);
    Address(b, 0, 0, 255, 0);
    b.Raw("ABCDEFGH");
    // 9 name block: three texts and the serial
    b.Raw(Field("Line", 52)).Raw(Field("Plant A", 44)).Raw(Field("", 44)).U32(0x01020304);
    // 10 default message format: flag, first value, second value + 1, no address
    b.U8(1).U8(3).U8(2).U8(0);
    Address(b, 0, 0, 255, 0);
    // 11 project script, 12 its trigger condition
    if (script == Script::Off)
        b.U16(0).U16(0).Raw(std::string(8, '\0')).U8(0).U8(0).U16(0);
    else
        b.U16(1).U16(12).U32(20).U32(0).U8(7).U8(0).U16(0);
    // 13 station block: size word, flags 2 and 4, count, the byte, the second byte (its flag set), the
    // two addresses their flags leave as the fresh image has them
    b.U32(280 + 28 * n).U8(0x14).U8(static_cast<uint8_t>(n)).U8(3).U8(9);
    Address(b, 0, 0, 0, 0);
    Address(b, 0, 0, 0, 0);
    // 14 station entries
    for (const Station& station : stations)
        b.Raw(Field(station.text, 8))
            .U8(0)
            .U8(station.level)
            .U16(station.value)
            .Raw(Field(station.secondText, 16));
    // 15 name list: text 7 of the string resources, the settings' names
    b.Raw(Field("ui 7", 16)).Raw(Field("Operators", 16)).Raw(Field("Maintenance team", 16));
    b.Raw(std::string(13 * 16, '\0'));
    return b.Bytes();
}

int FirstDifference(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return static_cast<int>(i);
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

class ProjectFile330 : public ProjectFiles410Fixture
{
protected:
    ProjectFile330() : ProjectFiles410Fixture("Lobi\\LobiSerialization_330.dll", 3.3f) {}

    // Settings with a value in every field whose conversion the tables give.
    void Design(ProjectSettingsBundle& bundle, const std::vector<Station>& stations, Script script)
    {
        ProjectSettings& s = bundle.m_Settings;
        Name(s);
        s.m_ModelCode = 21;
        s.m_ModelVariant = 0x0102;
        s.m_Opt8 = 0x11223344;
        s.m_Opt18 = 1;
        s.m_Opt19 = 2;
        s.m_Opt20 = 3;
        s.m_Opt21 = 0x1FF;
        s.m_Opt24 = 7;
        s.m_Opt26 = -2;
        s.m_Opt30 = 2;
        s.m_Opt31 = 1;
        s.m_Opt32 = 9;
        s.m_Opt34 = 1;
        s.m_Opt34b6 = 1;
        s.m_Opt35 = 0;
        s.m_Addr36 = m_devices.Add(1, 2, 0x100, 255);
        s.m_Opt44 = 1;
        s.m_Opt45 = 0xAB;
        s.m_Opt46 = 0;
        s.m_Opt47 = 0;
        s.m_Opt48 = 1;
        s.m_Opt49 = 0;
        s.m_Addr56Set = 1;
        s.m_Opt52 = 77;
        s.m_Addr56 = m_devices.Add(1, 0, 0x20, 5);
        s.m_Opt64 = 5;
        s.m_Opt76 = 0;
        s.m_Opt77 = 1;
        s.m_Addr80 = 0;
        s.m_Opt88b0 = 1;
        s.m_Opt88b1 = 0;
        s.m_Opt90b = {0, 0, 0, 1, 0, 0, 0};
        s.m_Opt92b0 = 1;
        s.m_Opt92b2 = 1;
        s.m_Opt92b3 = 0;
        s.m_Opt92b4 = 0;
        s.m_Opt92b5 = 1;
        s.m_Opt93 = 1;
        s.m_Opt96 = 1;
        s.m_Opt97 = 0x33;
        s.m_Opt98 = 1;
        s.m_Addr100 = m_devices.Add(1, 1, 0x55, 255);
        s.m_LinkAreaSizes = {0x120, 0x240};
        s.m_Opt112b0 = 1;
        s.m_Opt113All = 1;
        s.m_Opt113b0 = 0;
        s.m_Opt113b1 = 1;
        s.m_Addr116 = 0;
        s.m_Text124 = "ABCDEFGH";
        s.m_Text192 = "Plant A";
        s.m_Opt280 = 0x01020304;
        s.m_Trigger.m_EnableFlag = script == Script::Off ? 0 : 1;
        if (script == Script::OnValue27)
        {
            s.m_Trigger.m_ScriptNumber = 12;
            s.m_Trigger.m_Condition.m_ConditionKind = 7;
            s.m_Trigger.m_Condition.m_ConditionNumbers[0] = m_triggers.Store("2.7", 1);
        }
        m_messageFormat.m_SwitchByDevice = 1;
        m_messageFormat.m_LanguageCount = 3;
        m_messageFormat.m_DefaultLanguage = 1;
        AddressListSetting& list = bundle.m_UserAccountSettings;
        list.ListFlag1() = 0;
        list.ListFlag2() = 1;
        list.ListFlag3() = 0;
        list.ListFlag4() = 1;
        list.ListFlag5() = 0;
        list.ListValue1() = 3;
        list.ListValue2() = 9;
        for (const char* name : {"Operators", "Maintenance team"})
        {
            auto* group = new IndexedNameSetting();
            group->m_Name = name;
            list.m_Names.Add(TakeOwnership(group));
        }
        for (const Station& station : stations)
        {
            auto* entry = new PortAddressEntry();
            entry->Name() = station.text.c_str();
            entry->Number() = station.level;
            entry->GroupWord() = station.value;
            entry->Password() = station.secondText.c_str();
            list.m_PortAddresses.Add(TakeOwnership(entry));
        }
    }

    std::string Saved(const std::vector<Station>& stations, Script script)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, stations, script);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "3.3000");
        return TempFolder::Read(ProjectFile(".prj"));
    }

    // Loads the stored file and saves it again: the same bytes come back.
    void ExpectSavedBackAlike(const std::string& image)
    {
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        ::DeleteFileA(ProjectFile(".prj").c_str());
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(FirstDifference(TempFolder::Read(ProjectFile(".prj")), image), -1);
    }
};

TEST_F(ProjectFile330, NoStationsWriteTheTablesImageOf584BytesAndLoadBackToTheSameBytes)
{
    const std::string image = ExpectedImage({}, Script::Off);
    ASSERT_EQ(image.size(), 584u);
    EXPECT_EQ(FirstDifference(Saved({}, Script::Off), image), -1);
    ExpectSavedBackAlike(image);
}

TEST_F(ProjectFile330, SixteenStationsMakeAFileOf1032Bytes)
{
    std::vector<Station> stations;
    for (int i = 0; i < 16; ++i)
        stations.push_back({"ST" + std::to_string(i), static_cast<uint8_t>(16 - i),
                            static_cast<uint16_t>(1 << (i % 3)), "second " + std::to_string(i)});
    const std::string saved = Saved(stations, Script::Off);
    EXPECT_EQ(saved.size(), 1032u);
    // Stored permission leaders first; the image's other blocks are the tables' own.
    EXPECT_EQ(saved.substr(0, 328), ExpectedImage(stations, Script::Off).substr(0, 328));
}

// A project script on a value condition keeps the value's whole part times ten, is read back as a
// condition built from the number 2, and reports its script's use.
TEST_F(ProjectFile330, AProjectScriptOnAValueStoresTheWholePartTimesTenAndReadsItBack)
{
    const std::string image = ExpectedImage({}, Script::OnValue27);
    EXPECT_EQ(FirstDifference(Saved({}, Script::OnValue27), image), -1);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    const int notes = m_scriptNotes;
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(m_scriptNotes, notes + 1);
    const ProjectTriggerSetting& trigger = loaded.m_Settings.m_Trigger;
    EXPECT_EQ(trigger.m_EnableFlag, 1u);
    EXPECT_EQ(trigger.m_ScriptNumber, 12u);
    EXPECT_EQ(trigger.m_Condition.m_ConditionKind, 7u);
    const auto condition = m_triggers.m_conditions.find(trigger.m_Condition.m_ConditionNumbers[0]);
    ASSERT_NE(condition, m_triggers.m_conditions.end());
    EXPECT_STREQ(condition->second.m_FirstConditionText, "2");
}

// The reading takes the model, the version, the link-area pair and the serial, which is the value
// "CT" too: "Project.dat"'s own "CT" is not read, its other keys are.
TEST_F(ProjectFile330, TheSerialIsTheValueCTAndProjectDatGivesTheOtherKeys)
{
    Saved({}, Script::Off);
    {
        CIniFile keys(m_folder.File("Project.dat").c_str(), "PRJ", 1);
        keys.WriteInt("CT", 5);
        keys.WriteInt("AT", 6);
        keys.WriteInt("PC", 2);
        keys.WriteString("PCL-0", "first");
        keys.WriteString("PCL-1", "second");
        keys.WriteInt("COUNT", 1, "IPADDRESS");
        keys.WriteString("DOWNLOAD TO", "10.0.0.2", "1");
        keys.WriteInt("SLAVE NO", 7, "SLAVE_3");
    }
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const ProjectSettings& s = loaded.m_Settings;
    EXPECT_EQ(s.m_ModelCode, 21);
    EXPECT_STREQ(s.m_FormatVersionText, "3.3000");
    EXPECT_EQ(s.m_LinkAreaSizes[0], 0x120);
    EXPECT_EQ(s.m_LinkAreaSizes[1], 0x240);
    EXPECT_EQ(s.m_Opt280, 0x01020304u);
    EXPECT_EQ(s.m_ValueCT, 0x01020304u) << "the binary file's serial, not Project.dat's 5";
    EXPECT_EQ(s.m_ValueAT, 6u);
    EXPECT_STREQ(s.m_ProjectComment, "first\r\nsecond");
    ASSERT_EQ(loaded.m_Settings.DownloadTargets().m_Entries.GetSize(), 1);
    EXPECT_EQ(s.m_SlaveNumbers[2], 7);
    EXPECT_EQ(s.m_SlaveNumbers[0], 0);
    EXPECT_STREQ(s.m_MasterIpAddress, "0.0.0.0");
}

// 1056 reads the transfer file's header, and falls back to the binary project file's when the
// project has none (or a folder of that name); 1057 hands the version text back.
TEST_F(ProjectFile330, TheTransferHeaderFallsBackToTheBinaryProjectFile)
{
    Saved({}, Script::Off);
    ProjectSettingsBundle header;
    Name(header.m_Settings);
    ASSERT_EQ(Ask(1056, 0, &header), 1);
    EXPECT_EQ(header.m_Settings.m_ModelCode, 21);
    EXPECT_STREQ(header.m_Settings.m_FormatVersionText, "3.3000");
    EXPECT_EQ(header.m_Settings.m_Opt8, 0x11223344u);

    std::string transfer = TempFolder::Read(ProjectFile(".prj")).substr(0, 24);
    transfer[16] = 23; // another series' model
    m_folder.Write("Line.t2f", transfer);
    ProjectSettingsBundle fromTransfer;
    Name(fromTransfer.m_Settings);
    ASSERT_EQ(Ask(1056, 0, &fromTransfer), 1);
    EXPECT_EQ(fromTransfer.m_Settings.m_ModelCode, -1);

    ::DeleteFileA(ProjectFile(".t2f").c_str());
    ::CreateDirectoryA(ProjectFile(".t2f").c_str(), nullptr);
    ProjectSettings info;
    Name(info);
    CString version;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, 1057, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&info)),
              1);
    EXPECT_STREQ(version, "3.3000");
    ::RemoveDirectoryA(ProjectFile(".t2f").c_str());
    ::DeleteFileA(ProjectFile(".prj").c_str());
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1057, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&info)),
              0);
}

// Each series' library keeps its own models in the header (1042 and 1056): another series' model reads
// as -1.
TEST_F(ProjectFile330, EachSeriesLibraryKeepsItsOwnHeaderModels)
{
    Saved({}, Script::Off);
    const std::string image = TempFolder::Read(ProjectFile(".prj"));
    const struct
    {
        const char* library;
        uint8_t stored;
        int32_t kept;
    } cases[] = {{"Lobi\\LobiSerialization_330.dll", 21, 21}, {"Lobi\\LobiSerialization_330.dll", 19, -1},
                 {"Mivo\\MivoSerialization_330.dll", 19, 19}, {"Mivo\\MivoSerialization_330.dll", 21, -1},
                 {"Tavo\\TavoSerialization_330.dll", 23, 23}, {"Tavo\\TavoSerialization_330.dll", 0, -1},
                 {"Brax\\BraxSerialization_330.dll", 15, 15}, {"Brax\\BraxSerialization_330.dll", 21, -1},
                 {"Cimo\\CimoSerialization_330.dll", 13, 13}, {"Cimo\\CimoSerialization_330.dll", 255, -1}};
    AfxFreeLibrary(m_serializer);
    m_serializer = nullptr;
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(library, nullptr) << c.library;
        std::string stored = image;
        stored[16] = static_cast<char>(c.stored);
        m_folder.Write("Line.prj", stored);
        ProjectSettings settings;
        Name(settings);
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &settings), 1) << c.library;
        EXPECT_EQ(settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        ProjectSettingsBundle header;
        Name(header.m_Settings);
        EXPECT_EQ(Ask(1056, 0, &header), 1) << c.library;
        EXPECT_EQ(header.m_Settings.m_ModelCode, c.kept) << c.library << " " << int(c.stored);
        AfxFreeLibrary(library);
    }
}
} // namespace ProjectFile330Test
