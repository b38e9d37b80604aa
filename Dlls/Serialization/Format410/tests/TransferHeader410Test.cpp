// The transfer project file's header through the installed format-4.10 serializer (1048, 1051): the
// project's name taken from "Project.dat" when it differs other than in case, a name that would leave
// the folder refused, and no fall-back to another file when the transfer file is missing. "Project.dat"
// itself: a load replaces the download list rather than adding to it.
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Communication/CommunicationPortList.h"

namespace
{
// Feeds hand-made project files to the serializer by message and checks what lands in the
// settings. The first three tests set a name in "Project.dat" and, where a transfer file is to be
// found, write its ".t2f" header; each request starts from settings that Name has filled with the
// project name "Line". The last test instead saves a project and loads it into settings that
// already hold a download entry.
class TransferHeader410Test : public ProjectFiles410Fixture
{
protected:
    void WriteHeader(const std::string& name, uint8_t model)
    {
        // Fields lie end to end in 24 bytes, so changing one width shifts the later ones: the
        // length is at byte 0, the double word 9 at 8, the model at 16, the variant at 17 and 0x44
        // at 21. Of the version bytes 4 to 6, the third goes before the point and the first two
        // after it: 0x10, 0x00, 0x04 reads as "4.1000".
        ExpectedBytes header;
        header.U16(640).U16(0).U8(0x10).U8(0x00).U8(0x04).U8(3).U32(9).U32(0);
        header.U8(model).U8(0x05).U8(1).U8(2).U8(3).U8(0x44).U16(0);
        m_folder.Write(name + ".t2f", header.Bytes());
    }
    void StoreName(const char* name)
    {
        CIniFile file(CString(m_folder.Path().c_str()) + "Project.dat", "PRJ", 1);
        file.WriteString("PN", name);
    }
};

TEST_F(TransferHeader410Test, TheHeaderComesFromTheTransferFileOfTheNameProjectDatGives)
{
    // Only "Other.t2f" is written while the settings say "Line", so an answer of 1 means the
    // stored name was applied before the file was opened.
    WriteHeader("Other", 40);
    StoreName("Other");
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
    EXPECT_STREQ(bundle.m_Settings.m_ProjectName, "Other");
    EXPECT_EQ(bundle.m_Settings.m_NameDiffers, 1u);
    EXPECT_EQ(bundle.m_Settings.m_ModelCode, 40);
    EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "4.1000");
    EXPECT_EQ(bundle.m_Settings.m_FileLength, 640);
    EXPECT_EQ(bundle.m_Settings.m_Opt8, 9u);
    EXPECT_EQ(bundle.m_Settings.m_ModelVariant, 5);
    EXPECT_EQ(bundle.m_Settings.m_Opt21, 0u) << "byte 21 is not taken over";

    ProjectSettings settings;
    Name(settings);
    // The seeded text shows whether the request writes the version, which comes back through the
    // WPARAM pointer.
    CString version = "kept";
    ASSERT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version), &settings), 1);
    EXPECT_STREQ(version, "4.1000");
    EXPECT_STREQ(settings.m_ProjectName, "Other");
    EXPECT_EQ(settings.m_NameDiffers, 1u);
}

TEST_F(TransferHeader410Test, ANameDifferingOnlyInCaseChangesNothingAndAnUnknownModelReadsAsMinusOne)
{
    // Model 52 does not fail the request: the answer is still 1 and the model code alone turns
    // into -1.
    WriteHeader("Line", 52);
    StoreName("LINE");
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 1);
    EXPECT_STREQ(bundle.m_Settings.m_ProjectName, "Line");
    EXPECT_EQ(bundle.m_Settings.m_NameDiffers, 0u);
    EXPECT_EQ(bundle.m_Settings.m_ModelCode, -1);
}

TEST_F(TransferHeader410Test, ANameLeavingTheFolderOrAMissingTransferFileAnswersZero)
{
    // "C:Line" holds no slash at all, so looking for separators would not be enough to refuse it.
    for (const char* name : {"..\\Line", "sub/Line", "C:Line", "a\\b"})
    {
        StoreName(name);
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        EXPECT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 0) << name;
        EXPECT_STREQ(bundle.m_Settings.m_ProjectName, "Line") << name;
    }
    // With the name equal to the project's own, the absent "Line.t2f" is what decides the answer.
    StoreName("Line");
    // The binary project file starts with the same header, but it is not the transfer file.
    m_folder.Write("Line.prj", std::string(584, '\0'));
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    EXPECT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT, 0, &bundle), 0);
    ProjectSettings settings;
    Name(settings);
    CString version = "kept";
    EXPECT_EQ(Ask(WM_SER_READ_TRANSFER_PROJECT_INFO, reinterpret_cast<WPARAM>(&version), &settings), 0);
    EXPECT_STREQ(version, "kept");
}

TEST_F(TransferHeader410Test, ALoadReplacesTheDownloadListWithTheStoredEntries)
{
    ProjectSettingsBundle saved;
    Name(saved.m_Settings);
    for (const char* address : {"10.0.0.1", "10.0.0.2"})
    {
        auto* target = new NetworkAddressSetting();
        target->m_IpAddress = address;
        saved.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    }
    saved.m_Settings.m_ProjectComment = "first\r\nsecond";
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    // A load that appended would leave three entries, with "stale" first.
    auto* stale = new NetworkAddressSetting();
    stale->m_IpAddress = "stale";
    loaded.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(stale));
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const auto& targets = loaded.m_Settings.DownloadTargets().m_Entries;
    // Must stop the test on a wrong count, because the entries are indexed next.
    ASSERT_EQ(targets.GetSize(), 2);
    EXPECT_STREQ(static_cast<const NetworkAddressSetting*>(targets[0])->m_IpAddress, "10.0.0.1");
    EXPECT_STREQ(static_cast<const NetworkAddressSetting*>(targets[1])->m_IpAddress, "10.0.0.2");
    EXPECT_STREQ(loaded.m_Settings.m_ProjectComment, "first\r\nsecond");
}
} // namespace
