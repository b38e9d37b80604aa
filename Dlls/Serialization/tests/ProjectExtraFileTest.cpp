// The project's extra settings file: its words read back one by one (a word of another length or an
// unknown number passed over, an item list taken only whole), and through both installed 4.70
// serializers the file written with the binary project file and read with it, addresses registered
// afresh, and a write that cannot finish answered as a failure with the old file left.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/ProjectExtraFile.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectExtraReader.h"
#include "Format470/ProjectExtraWords.h"
#include "Format470/ProjectExtraWriter.h"
#include "ProjectFilesFixture.h"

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

TEST(ProjectExtraWords, AnItemListIsTakenOnlyWhole)
{
    HostPortExtensionList items;
    items.AddNew("Timeout", 1, 250, 1, 1000);
    items.AddNew("Station", HostPortExtensionItem::kText, 0, 8, 0)->m_Text = "PLC-A";
    ProjectExtraWriter writer;
    writer.Items(203, items);
    const std::string word = writer.Bytes();
    {
        ProjectExtraReader reader;
        ASSERT_TRUE(reader.Take(word));
        HostPortExtensionList read;
        reader.Items(203, read);
        ASSERT_EQ(read.GetSize(), 2);
        EXPECT_EQ(read[0]->m_Caption, "Timeout");
        EXPECT_EQ(read[0]->m_Upper, 1000);
        EXPECT_EQ(read[1]->m_Kind, HostPortExtensionItem::kText);
        EXPECT_EQ(read[1]->m_Text, "PLC-A");
    }
    // The same word one byte short inside its own bytes: the list the project held stays.
    const std::string bytes = word.substr(sizeof(ProjectExtraLayout::WordHead));
    ProjectExtraReader reader;
    ASSERT_TRUE(reader.Take(RawWord(203, bytes.substr(0, bytes.size() - 1))));
    HostPortExtensionList held;
    held.AddNew("Kept", 1, 7, 0, 10);
    reader.Items(203, held);
    ASSERT_EQ(held.GetSize(), 1);
    EXPECT_EQ(held[0]->m_Caption, "Kept");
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
        EXPECT_EQ(header.m_Settings.m_UsbMemoryValue3, ProjectSettings().m_UsbMemoryValue3) << "the head words alone";

        ASSERT_TRUE(::DeleteFileA(ExtraFile().c_str()));
        ProjectSettingsBundle without;
        Name(without.m_Settings);
        without.m_Settings.m_LinkFlag = 0;
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &without), 1);
        EXPECT_EQ(without.m_Settings.m_LinkFlag, 0u);
    }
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
