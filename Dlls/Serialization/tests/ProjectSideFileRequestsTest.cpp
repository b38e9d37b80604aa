// The transfer file's header (1048, 1051, 1087 of kind 1) and the controller-native tag stations
// (".ABTag.DAT", 1106 and 1107) through both installed serializers.
#include <gtest/gtest.h>

#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "ProjectFilesFixture.h"
#include "SectionKeyImage.h"

namespace
{
// A transfer file: its 24-byte header from the layout table, then data the header does not describe.
std::string TransferFile(uint8_t model)
{
    // Bytes 70 00 04 (hex) at offsets 4 to 6 are the version the tests expect as "4.7000". The
    // 1234 at offset 0 comes back as m_FileLength although the built file has 24 + 13 = 37 bytes,
    // so the stored number need not match the file's size.
    ExpectedBytes b;
    b.U16(1234).U16(0).U8(0x70).U8(0x00).U8(0x04).U8(3).U32(77).U32(0);
    // Offsets 16 to 23: the model code, then a different value in each byte, so a field filled
    // from the wrong offset shows. Offset 17 gives m_ModelVariant 2, and 18, 19 and 20 give
    // m_Opt18, m_Opt19 and m_Opt20 as 5, 6 and 7.
    b.U8(model).U8(2).U8(5).U8(6).U8(7).U8(8).U8(9).U8(0);
    return b.Raw("transfer data").Bytes();
}

// The name stored in "Project.dat" decides which transfer file a request reads, so a test of the
// header requests writes that file first, then the transfer file, and then asks with a freshly
// named record.
class ProjectSideFileRequestsTest : public ProjectFilesFixture
{
protected:
    // "Project.dat" naming the project as given.
    void WriteProjectDatNaming(const char* name)
    {
        ProjectSettingsBundle bundle;
        // Name runs first, so that the project name set after it is the one the saved sections
        // carry.
        Name(bundle.m_Settings);
        bundle.m_Settings.m_ProjectName = name;
        // A failed ASSERT leaves only this helper; the calling test would run on without its
        // "Project.dat".
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, &bundle), 1);
    }
};

// The Seva builds of format 4.70, the version serializer and the current format's, keep the Seva
// models and read any other stored code as none (the Rask current format's keeps the Rask models:
// RaskCurrentSerializerTest).
TEST_F(ProjectSideFileRequestsTest, TheTransferHeaderGivesModelModeVersionAndOptions)
{
    const struct
    {
        uint8_t stored;
        // The expected m_ModelCode; -1 stands for no model. A code the serializer does not keep
        // still lets the request answer 1 and fill the other fields.
        int32_t model;
    } models[] = {{52, 52}, {48, 48}, {54, 54}, {53, -1}, {56, -1}, {40, -1}, {36, -1}, {38, -1}, {42, -1}, {23, -1}};
    // The same name as the requests carry, which is why m_NameDiffers must stay 0 below.
    WriteProjectDatNaming("Line");
    for (int slot : kSerializerSlots)
        for (const auto& m : models)
        {
            // The cast prints the code as a number; a uint8_t would be streamed as a character.
            SCOPED_TRACE(testing::Message() << slot << " model " << int(m.stored));
            m_folder.Write("Line.t2f", TransferFile(m.stored));
            ProjectSettingsBundle bundle;
            Name(bundle.m_Settings);
            ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
            const ProjectSettings& s = bundle.m_Settings;
            EXPECT_EQ(s.m_ModelCode, m.model);
            EXPECT_EQ(s.m_FileLength, 1234);
            EXPECT_EQ(s.m_FormatVersionText, "4.7000");
            EXPECT_EQ(s.m_Opt8, 77u);
            EXPECT_EQ(s.m_ModelVariant, 2);
            EXPECT_EQ(s.m_Opt20, 7);
            EXPECT_EQ(s.m_Opt21, 0u) << "bytes 21 and 22 are not taken";
            EXPECT_EQ(s.m_NameDiffers, 0u);
        }
}

// The Rask current-format serializer, through which a Rask project is stored, keeps the Rask models and
// reads any other stored code, a Seva model's too, as none.
TEST_F(ProjectSideFileRequestsTest, TheRaskCurrentSerializerKeepsTheRaskModelsOnly)
{
    // The library is exchanged before the first request. The loop then asks
    // SLOT_CURRENT_SERIALIZER alone, because the exchange does not concern the version serializer
    // in the other slot.
    UseCurrentSerializer("Rask\\RaskSerialization.dll");
    const struct
    {
        uint8_t stored;
        int32_t model;
    } models[] = {{36, 36}, {38, 38}, {40, 40}, {42, 42}, {52, -1}, {48, -1}, {54, -1}, {23, -1}, {0, -1}};
    WriteProjectDatNaming("Line");
    for (const auto& m : models)
    {
        SCOPED_TRACE(testing::Message() << "model " << int(m.stored));
        m_folder.Write("Line.t2f", TransferFile(m.stored));
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, m.model);
        EXPECT_EQ(bundle.m_Settings.m_FormatVersionText, "4.7000");
    }
}

// A project never transferred has no transfer file: its project file, which starts with the same
// header, tells its stored format; the transfer file wins where both exist.
TEST_F(ProjectSideFileRequestsTest, WithoutATransferFileTheProjectFilesHeaderIsRead)
{
    WriteProjectDatNaming("Line");
    CString extension;
    // The extension is asked for rather than written out, so the file below gets the name the
    // serializers look for. The answer is written into the CString whose address goes in lParam.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    ASSERT_FALSE(extension.IsEmpty());
    // Model 48 here and 54 in the transfer file written later: the model code alone tells which of
    // the two files was read.
    m_folder.Write(std::string("Line.") + static_cast<LPCSTR>(extension), TransferFile(48));
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
        EXPECT_EQ(bundle.m_Settings.m_ModelCode, 48);
        EXPECT_EQ(bundle.m_Settings.m_FormatVersionText, "4.7000");
    }
    // The project file with model 48 is still in the folder, so an answer of 54 proves the order
    // of preference.
    m_folder.Write("Line.t2f", TransferFile(54));
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
    EXPECT_EQ(bundle.m_Settings.m_ModelCode, 54);
}

// "Project.dat" says "Old" while the request says "Line", and just "Old.t2f" exists. The read must
// take the stored name over into m_ProjectName and set m_NameDiffers to 1.
TEST_F(ProjectSideFileRequestsTest, AProjectRenamedOutsideReadsTheTransferFileOfItsOldName)
{
    WriteProjectDatNaming("Old");
    m_folder.Write("Old.t2f", TransferFile(52));
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
        EXPECT_EQ(bundle.m_Settings.m_ProjectName, "Old");
        EXPECT_EQ(bundle.m_Settings.m_NameDiffers, 1u);
        // Once the difference is known the name is not compared again: "Line.t2f" does not exist.
        bundle.m_Settings.m_ProjectName = "Line";
        EXPECT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 0);
        EXPECT_EQ(bundle.m_Settings.m_ProjectName, "Line");

        // The info request takes the version text in wParam and a bare ProjectSettings, not a
        // bundle, in lParam. The record is new, so its name difference has to be found afresh.
        CString version = "unchanged";
        ProjectSettings info;
        Name(info);
        ASSERT_EQ(Ask(slot, WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version), &info), 1);
        EXPECT_EQ(version, "4.7000");
        EXPECT_EQ(info.m_ProjectName, "Old");
        EXPECT_EQ(info.m_NameDiffers, 1u);
        EXPECT_EQ(info.m_Opt18, 5);
        EXPECT_EQ(info.m_Opt19, 6);
    }
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT, 0, nullptr), 0);
}

// A failed info request is not free of effects: it answers 0 and leaves the version text, yet it
// overwrites the option bytes. The 9 put into m_Opt18 makes that visible, since it comes back as
// 0.
TEST_F(ProjectSideFileRequestsTest, TheInfoRequestWithoutATransferFileStillCopiesTheOptionBytes)
{
    WriteProjectDatNaming("Line");
    CString version = "unchanged";
    ProjectSettings info;
    Name(info);
    info.m_Opt18 = 9;
    EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version), &info), 0);
    EXPECT_EQ(version, "unchanged");
    EXPECT_EQ(info.m_Opt18, 0) << "the header's default";
}

TEST_F(ProjectSideFileRequestsTest, TheFileVersionOfATransferFileAndOfAMissingOne)
{
    m_folder.Write("Line.t2f", TransferFile(52));
    // Five bytes end inside the 24-byte header, before the version is complete.
    m_folder.Write("Short.t2f", "12345");
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        FileFormatQuery query;
        query.m_Kind = 1;
        query.m_Path = ProjectFile(".t2f").c_str();
        ASSERT_EQ(Ask(slot, WM_SER_READ_FILE_VERSION, 0, &query), 1);
        EXPECT_EQ(query.m_VersionText, "4.7000");

        // Counted anew for each slot, because the request for "Gone.t2f" adds a box in every pass.
        const size_t boxes = m_boxes.Count();
        query.m_VersionText = "kept";
        query.m_Path = m_folder.File("Short.t2f").c_str();
        ASSERT_EQ(Ask(slot, WM_SER_READ_FILE_VERSION, 0, &query), 1);
        EXPECT_EQ(query.m_VersionText, "kept");
        EXPECT_EQ(m_boxes.Count(), boxes) << "only a missing file is told";

        // The answer is 1 even for a file that does not exist, so a caller can tell failure just
        // by the unchanged text and the message box.
        query.m_Path = m_folder.File("Gone.t2f").c_str();
        ASSERT_EQ(Ask(slot, WM_SER_READ_FILE_VERSION, 0, &query), 1);
        EXPECT_EQ(query.m_VersionText, "kept");
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.Last().text, "message 212");
    }
}

class AbTagFileTest : public ProjectFilesFixture
{
protected:
    ProjectSettings Stations()
    {
        ProjectSettings settings;
        Name(settings);
        settings.m_TagProtocolKind = 2;
        // The stations are deliberately out of numeric order: a save that sorted them would fail
        // the comparison of the numbered keys.
        for (DWORD station : {3u, 7u, 5u})
            settings.m_StationNumbers.Add(station);
        // Names are indexed by station number, not by position in the list, hence 16 slots for
        // three stations. Station 5 gets no name, and the name of station 7 holds a comma that
        // must survive the file.
        settings.m_StationNames.SetSize(16);
        settings.m_StationNames[3] = "A";
        settings.m_StationNames[7] = "B, the press";
        return settings;
    }
};

TEST_F(AbTagFileTest, StationsAndTheirNamesAreWrittenPlainAndReadBack)
{
    // The protocol is matched without regard to case, and the file still gets the spelling
    // "Ethernet/IP(Logix Native Tag)".
    m_currentSettings.m_ProtocolName = "ethernet/ip(logix native tag)";
    for (int slot : kSerializerSlots)
    {
        SCOPED_TRACE(slot);
        ProjectSettings settings = Stations();
        ASSERT_EQ(Ask(slot, WM_SER_SAVE_ABTAG_FILE, 0, &settings), 1);
        // STATION_NOS is keyed by position from 1, so "2" = "7" is the second station.
        // STATION_NAME is keyed by the station itself, and station 5, whose name is empty, has no
        // key there.
        const SectionKeys expected = {
            {"PROTOCOL_NAME", {{"HOSTIF", "Ethernet/IP(Logix Native Tag)"}}},
            {"STATION_NOS", {{"TotalStations", "3"}, {"1", "3"}, {"2", "7"}, {"3", "5"}}},
            {"STATION_NAME", {{"3", "A"}, {"7", "B, the press"}}},
        };
        EXPECT_EQ(ReadSectionKeys(ProjectFile(".ABTag.DAT"), false), expected);

        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(slot, WM_SER_LOAD_ABTAG_FILE, 0, &loaded), 1);
        const ProjectSettings& s = loaded.m_Settings;
        // The tag kind is not among the file's keys; the load sets it from the protocol.
        EXPECT_EQ(s.m_TagProtocolKind, 2u);
        ASSERT_EQ(s.m_StationNumbers.GetSize(), 3);
        EXPECT_EQ(s.m_StationNumbers[1], 7u);
        // The load makes 16 slots again although the file holds two names, so indexing by any
        // station from 0 to 15 stays in range.
        ASSERT_EQ(s.m_StationNames.GetSize(), 16);
        EXPECT_EQ(s.m_StationNames[7], "B, the press");
        EXPECT_EQ(s.m_StationNames[5], "");
    }
}

// For these protocols a load answers 1 without any station file, sets the kind and leaves the
// station list empty. A save with kind 3 likewise answers 1 and creates no file, even though the
// record has stations.
TEST_F(AbTagFileTest, OtherProtocolsWriteNothingAndSetOnlyTheirTagKind)
{
    const struct
    {
        const char* protocol;
        uint32_t kind;
    } cases[] = {{"ROC Protocol", 3}, {"roc protocol", 3}, {"MODBUS TCP", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.protocol);
        m_currentSettings.m_ProtocolName = c.protocol;
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, &loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_TagProtocolKind, c.kind);
        EXPECT_EQ(loaded.m_Settings.m_StationNumbers.GetSize(), 0);
    }
    ProjectSettings settings = Stations();
    settings.m_TagProtocolKind = 3;
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_ABTAG_FILE, 0, &settings), 1);
    EXPECT_EQ(GetFileAttributesA(ProjectFile(".ABTag.DAT").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_ABTAG_FILE, 0, nullptr), 0);
    EXPECT_EQ(Ask(SLOT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, nullptr), 0);
}

// A station outside 0 to 15 has no name slot, and a count beyond the stations is no list the panel
// has: the load answers 0 and takes none of the file's stations.
TEST_F(AbTagFileTest, StationsOutsideTheNameSlotsAreRefusedWhole)
{
    m_currentSettings.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    // A station above 15, one below 0, and a count far beyond the single station listed. The first
    // file has the valid station 3 before the bad one, so a load that added stations as it read
    // them would leave one behind.
    const char* files[] = {
        "[STATION_NOS]\r\nTotalStations=2\r\n1=3\r\n2=20\r\n",
        "[STATION_NOS]\r\nTotalStations=2\r\n1=-1\r\n2=3\r\n",
        "[STATION_NOS]\r\nTotalStations=100000\r\n1=3\r\n",
    };
    for (const char* file : files)
    {
        SCOPED_TRACE(file);
        m_folder.Write("Line.ABTag.DAT", file);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        EXPECT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_ABTAG_FILE, 0, &loaded), 0);
        EXPECT_EQ(loaded.m_Settings.m_StationNumbers.GetSize(), 0);
        EXPECT_EQ(loaded.m_Settings.m_StationNames.GetSize(), 0);
    }
}
} // namespace
