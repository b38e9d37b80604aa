// The project's extra settings file: its words read back one by one (a word of another length or an
// unknown number passed over, an item list taken only whole), and through both installed 4.70
// serializers the file written with the binary project file and read with it, addresses registered
// afresh, and a write that cannot finish answered as a failure with the old file left.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/ProjectExtraFile.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectExtraReader.h"
#include "Format470/ProjectExtraWords.h"
#include "Format470/ProjectExtraWriter.h"
#include "ProjectFilesFixture.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Project/TypedSettingValues.h"
#include "RecordingWindow.h"
#include "SlotTable.h"

namespace ProjectExtraFileTests
{
// A word as the file holds it, of any length.
std::string RawWord(uint16_t id, const std::string& bytes)
{
    ProjectExtraLayout::WordHead head = {id, static_cast<uint32_t>(bytes.size())};
    return std::string(reinterpret_cast<const char*>(&head), sizeof head) + bytes;
}

template <class Number> std::string BytesOf(Number value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

TEST(ProjectExtraWords, AWordOfAnotherLengthOrAnUnknownNumberIsPassedOverAndTheOthersAreTaken)
{
    ProjectExtraWriter writer;
    int32_t code = 12;
    CString note = "RS-485";
    writer.Value(100, code);
    writer.Value(306, note);
    const std::string payload = writer.Bytes() + RawWord(412, BytesOf(int32_t{3015})) // a 16-bit word
                                + RawWord(9999, "a word of a later build") +
                                RawWord(413, BytesOf(int16_t{799}));
    ProjectExtraReader reader;
    ASSERT_TRUE(reader.Take(payload));
    ProjectSettingsBundle bundle;
    ProjectExtraWords::ProjectWords(reader, bundle);
    EXPECT_EQ(bundle.m_Settings.m_HostProtocolCode, 12);
    EXPECT_EQ(bundle.m_Settings.m_HostInterfaceNote, "RS-485");
    EXPECT_EQ(bundle.m_Settings.m_UsbMemoryValue1, 1) << "a word of the wrong length keeps the default";
    EXPECT_EQ(bundle.m_Settings.m_UsbMemoryValue2, 799);
}

TEST(ProjectExtraWords, APayloadWhoseWordsRunPastItsEndIsRefusedWhole)
{
    const std::string whole = RawWord(100, BytesOf(int32_t{12})) + RawWord(413, BytesOf(int16_t{799}));
    for (size_t cut : {whole.size() - 1, whole.size() - 3, size_t{3}})
    {
        ProjectExtraReader reader;
        EXPECT_FALSE(reader.Take(whole.substr(0, cut))) << "cut to " << cut << " bytes";
        ProjectSettingsBundle bundle;
        ProjectExtraWords::ProjectWords(reader, bundle);
        EXPECT_EQ(bundle.m_Settings.m_HostProtocolCode, -1) << "cut to " << cut << " bytes: nothing is taken";
    }
}

// The host port extension's items keep their kinds, names and bounds here; their values are the
// communication settings file's, so a read gives each its kind's default value.
TEST(ProjectExtraWords, TheExtensionItemsAreTakenOnlyWholeAndWithoutTheirValues)
{
    RecordPointerList items;
    auto timeout = TypedSettingValues::NewSetting(1, "Timeout", 1, 1000);
    TypedSettingValues::SetNumber(*timeout, 250);
    items.m_Settings.Add(std::move(timeout));
    items.m_Settings.Add(nullptr); // an empty place keeps its index
    auto station = TypedSettingValues::NewSetting(6, "Station", 8, 0);
    TypedSettingValues::SetText(*station, "PLC-A");
    items.m_Settings.Add(std::move(station));
    ProjectExtraWriter writer;
    writer.Items(204, items);
    const std::string word = writer.Bytes();
    {
        ProjectExtraReader reader;
        ASSERT_TRUE(reader.Take(word));
        RecordPointerList read;
        reader.Items(204, read);
        ASSERT_EQ(read.m_Settings.GetSize(), 3);
        const auto* number = dynamic_cast<const TypedSetting1*>(read.m_Settings[0]);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->m_Name, "Timeout");
        EXPECT_EQ(number->m_Minimum, 1);
        EXPECT_EQ(number->m_Maximum, 1000);
        EXPECT_EQ(number->m_Value, 0) << "the value is not this file's";
        EXPECT_EQ(read.m_Settings[1], nullptr);
        const auto* text = dynamic_cast<const TypedSetting6*>(read.m_Settings[2]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_MaxLength, 8u);
        EXPECT_EQ(text->m_Value, "");
    }
    // The same word one byte short inside its own bytes, or naming a kind no setting has: the list the
    // project held stays.
    const std::string bytes = word.substr(sizeof(ProjectExtraLayout::WordHead));
    std::string unknownKind = bytes;
    unknownKind[4] = 9; // the first item's kind
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), unknownKind})
    {
        ProjectExtraReader reader;
        ASSERT_TRUE(reader.Take(RawWord(204, damaged)));
        RecordPointerList held;
        held.m_Settings.Add(TypedSettingValues::NewSetting(5, "Kept", 0, 0));
        reader.Items(204, held);
        ASSERT_EQ(held.m_Settings.GetSize(), 1);
        EXPECT_EQ(held.m_Settings[0]->m_Name, "Kept");
    }
}

// The recipe channel names read back with their blocks and channels; a word cut short, or one whose count
// runs past its bytes, leaves the names held as they were.
TEST(ProjectExtraWords, TheRecipeNamesAreTakenOnlyWhole)
{
    ProjectExtraWriter writer;
    std::vector<RecipeChannelName> names = {{0, 0, "FlowB"}, {63, 15, ""}, {2, 7, "Mix"}};
    writer.Names(800, names);
    ProjectExtraReader reader;
    ASSERT_TRUE(reader.Take(writer.Bytes()));
    std::vector<RecipeChannelName> read;
    reader.Names(800, read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].block, 63);
    EXPECT_EQ(read[1].channel, 15);
    EXPECT_EQ(read[2].block, 2);
    EXPECT_EQ(read[2].channel, 7);
    EXPECT_EQ(read[2].name, "Mix");

    const std::string bytes = writer.Bytes().substr(sizeof(ProjectExtraLayout::WordHead));
    std::string longCount = bytes;
    longCount[0] = 4;
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 1), longCount})
    {
        ProjectExtraReader damagedReader;
        ASSERT_TRUE(damagedReader.Take(RawWord(800, damaged)));
        std::vector<RecipeChannelName> held = {{1, 1, "Kept"}};
        damagedReader.Names(800, held);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].name, "Kept");
    }
}

class ProjectExtraFileRequests : public ProjectFilesFixture
{
protected:
    std::string ExtraFile() const { return m_folder.File(ProjectExtraFile::kFileName); }
};

TEST_F(ProjectExtraFileRequests, BothSerializersWriteTheFileWithTheProjectFileAndReadItWithIt)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ::DeleteFileA(ExtraFile().c_str());
        ProjectSettingsBundle saved;
        Name(saved.m_Settings);
        saved.m_Settings.m_UsbMemoryValue3 = 599;
        saved.m_Settings.m_FifthGroupAddresses[0] = m_devices.Add(1, 0, 1134, 255, "D1134");
        saved.m_Settings.m_FourthGroupAddresses[1] = 0xFFFFFFFFu; // none
        saved.m_Settings.m_FifthGroupAddresses[2] = m_devices.Add(1, 0, 730, 3, "D730.3");
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);
        ASSERT_TRUE(::GetFileAttributesA(ExtraFile().c_str()) != INVALID_FILE_ATTRIBUTES);

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_UsbMemoryValue3, 599);
        EXPECT_EQ(loaded.m_Settings.m_FourthGroupAddresses[1], 0xFFFFFFFFu) << "none stays the none it was";
        const DeviceAddress& word = m_devices.m_addresses[loaded.m_Settings.m_FifthGroupAddresses[0] - 1];
        EXPECT_EQ(word.m_AddressNumber, 1134u);
        EXPECT_EQ(word.m_BitNumber, 255);
        const DeviceAddress& bit = m_devices.m_addresses[loaded.m_Settings.m_FifthGroupAddresses[2] - 1];
        EXPECT_EQ(bit.m_AddressNumber, 730u);
        EXPECT_EQ(bit.m_BitNumber, 3);
    }
}

// The open reads the project's header (1048) before the device manager registers any address: the
// station network comes with it, so the addresses read afterwards take their station parts; a
// project without the file keeps the flag the open gave.
TEST_F(ProjectExtraFileRequests, TheHeaderRequestGivesTheStationNetworkTheFileKeeps)
{
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ProjectSettingsBundle saved;
        Name(saved.m_Settings);
        saved.m_Settings.m_LinkFlag = 1;
        saved.m_Settings.m_UsbMemoryValue3 = 599;
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);
        ProjectSettingsBundle header;
        Name(header.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &header), 1);
        EXPECT_EQ(header.m_Settings.m_LinkFlag, 1u);
        EXPECT_EQ(header.m_Settings.m_UsbMemoryValue3, ProjectSettings().m_UsbMemoryValue3)
            << "the head words alone";

        ASSERT_TRUE(::DeleteFileA(ExtraFile().c_str()));
        ProjectSettingsBundle without;
        Name(without.m_Settings);
        without.m_Settings.m_LinkFlag = 0;
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &without), 1);
        EXPECT_EQ(without.m_Settings.m_LinkFlag, 0u);
    }
}

// The project database holds the open project's grid settings, which no other file keeps: the save
// writes them, and the open gives them back to the database and has the grid-frame manager take them.
TEST_F(ProjectExtraFileRequests, TheGridSettingsTheDatabaseHoldsComeBackWithTheProject)
{
    RecordingWindow grid;
    m_process.Table().RegisterSlot(SLOT_GRID_FRAME, grid.Handle());
    GridFrameSettings chosen;
    chosen.m_GridStyle = 0;
    chosen.m_PitchX = 16;
    chosen.m_PitchY = 24;
    chosen.m_GridKind = 1;
    chosen.m_Colour = 0x0000FF;
    ASSERT_EQ(Ask(SLOT_PROJECT_DB, WM_PDB_STORE_GRID_SETTINGS, 0, &chosen), 1);
    ProjectSettingsBundle saved;
    Name(saved.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);

    GridFrameSettings other;
    other.m_GridStyle = 1;
    ASSERT_EQ(Ask(SLOT_PROJECT_DB, WM_PDB_STORE_GRID_SETTINGS, 0, &other), 1);
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    GridFrameSettings held;
    ASSERT_EQ(Ask(SLOT_PROJECT_DB, WM_PDB_LOAD_GRID_SETTINGS, 0, &held), 1);
    EXPECT_EQ(held.m_GridStyle, 0) << "lines";
    EXPECT_EQ(held.m_PitchX, 16);
    EXPECT_EQ(held.m_PitchY, 24);
    EXPECT_EQ(held.m_GridKind, 1);
    EXPECT_EQ(held.m_Colour, 0x0000FFu);
    EXPECT_EQ(grid.Count(WM_GRID_LOAD_SETTINGS), 1) << "the grid-frame manager takes them";
    m_process.Table().RegisterSlot(SLOT_GRID_FRAME, nullptr);
}

TEST_F(ProjectExtraFileRequests, AProjectWithoutAFolderWritesNoFile)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectName = "Line";
    EXPECT_EQ(ProjectExtraFile::Save(bundle), 1);
    EXPECT_TRUE(::GetFileAttributesA(ExtraFile().c_str()) == INVALID_FILE_ATTRIBUTES);
}

// The file cannot take the place of what holds its name: the save answers 0 and leaves that.
TEST_F(ProjectExtraFileRequests, AWriteThatCannotFinishIsAFailedSave)
{
    ASSERT_TRUE(::CreateDirectoryA(ExtraFile().c_str(), nullptr));
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 0);
    EXPECT_TRUE(::GetFileAttributesA(ExtraFile().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(::GetFileAttributesA(m_folder.File("Project.dat").c_str()) != INVALID_FILE_ATTRIBUTES)
        << "the other files are written all the same";
    ::RemoveDirectoryA(ExtraFile().c_str());
}
} // namespace ProjectExtraFileTests
