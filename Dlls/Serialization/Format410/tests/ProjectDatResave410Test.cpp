// "Project.dat" rebuilt after the cross-reference pass of format 4.10: model and sub-code from the
// 4.10 header, the counters after the pass's highest numbers, and every key only "Project.dat" holds
// kept from the file it replaces.
#include "ProjectFiles410Fixture.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Communication/CommunicationPortList.h"
#include "SectionFileImage.h"
#include "FormatProfile.h"

TEST_F(ProjectFiles410Fixture, TheRebuildKeepsTheKeysOnlyProjectDatHoldsAndTakesModelAndCounters)
{
    const CString folder = m_folder.Path().c_str();
    const ProjectScanNumbers scan = {"Line", 41, 9};
    ser410::CProjectDatFile worker(ser410::kRask410Profile);
    EXPECT_EQ(worker.ResaveProjectDat(folder, scan), 0) << "no project file";
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);

    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.m_ModelCode = 40;
    bundle.m_Settings.m_ModelVariant = 2;
    bundle.m_Settings.m_ProjectComment = "first\r\nsecond";
    bundle.m_Settings.m_ValueCT = 7;
    bundle.m_Settings.m_ValueAT = 8;
    bundle.m_Settings.m_SlaveNumbers[2] = 12;
    bundle.m_Settings.m_MasterIpAddress = "10.0.0.9";
    auto* target = new NetworkAddressSetting();
    target->m_IpAddress = "10.0.0.5";
    target->m_SubnetMask = "255.0.0.0";
    bundle.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);

    ASSERT_EQ(worker.ResaveProjectDat(folder, scan), 1);
    const SectionFileImage image(m_folder.File("Project.dat"));
    const SectionFileImage::Keys head = {{"OI", "40"},        {"MOD", "2"},           {"AOB", "42"},
                                         {"AOSS", "10"},      {"PN", "Line"},         {"PATH", ""},
                                         {"PC", "2"},         {"PCL-0", "first"},     {"PCL-1", "second"},
                                         {"CT", "7"},         {"AT", "8"}};
    ASSERT_EQ(image.m_sections.count("PRJ"), 1u);
    EXPECT_EQ(image.m_sections.at("PRJ"), head);
    EXPECT_EQ(image.m_sections.at("IPADDRESS").at("COUNT"), "1");
    EXPECT_EQ(image.m_sections.at("1").at("DOWNLOAD TO"), "10.0.0.5");
    EXPECT_EQ(image.m_sections.at("1").at("SUBNETMASK"), "255.0.0.0");
    EXPECT_EQ(image.m_sections.at("SLAVE_3").at("SLAVE NO"), "12");
    EXPECT_EQ(image.m_sections.at("MASTER_IP_ADDRESS_SECTION").at("MASTER_IP_ADDRESS"), "10.0.0.9");

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(loaded.m_Settings.DownloadTargets().m_Entries.GetSize(), 1) << "a second read replaces the list";
}
