// Request 1066 of the Cimo 2.70 window: "Project.dat" written alone from the project's settings with the
// 2.70 key set, read back through the scrambled settings file: the model, the counters, the name, the
// comment lines, the two values, the host, the download list, the fifteen slaves and the master; no
// "PATH", and no key of the file it replaces.
#include "Screens270Fixture.h"

#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

TEST_F(Screens270, ProjectDatHoldsThe270KeysAndNoneOfTheFileItReplaces)
{
    const std::string path = m_folder.File("Project.dat");
    {
        CIniFile old(path.c_str(), "PRJ", 1);
        old.WriteString("PATH", "C:\\Old\\");
        old.WriteString("EXTRA", "kept?");
        old.WriteInt("PC", 5);
    }
    ProjectSettingsBundle bundle;
    ProjectSettings& settings = bundle.m_Settings;
    settings.m_ProjectFolder = (m_folder.Path() + "\\").c_str();
    settings.m_ProjectName = "Line";
    settings.m_ProjectPath = "C:\\Projects\\";
    settings.m_ProjectComment = "first\r\nsecond\r\n";
    settings.m_ModelCode = 16;
    settings.m_ModelVariant = 0xFFFE; // stored sign-extended
    settings.m_ValueCT = 5;
    settings.m_ValueAT = 6;
    settings.m_SlaveNumbers[0] = 7;
    settings.m_MasterIpAddress = "192.168.0.9";
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, reinterpret_cast<LPARAM>(&bundle)), 1);

    CIniFile file(path.c_str(), "PRJ", 1);
    EXPECT_EQ(file.GetInt("OI", -9), 16);
    EXPECT_EQ(file.GetInt("MOD", -9), -2);
    EXPECT_STREQ(file.GetString("PN", "missing"), "Line");
    EXPECT_EQ(file.GetInt("PC", -9), 2);
    EXPECT_STREQ(file.GetString("PCL-0", "missing"), "first");
    EXPECT_STREQ(file.GetString("PCL-1", "missing"), "second");
    EXPECT_STREQ(file.GetString("PCL-2", "missing"), "missing");
    EXPECT_EQ(file.GetInt("CT", -9), 5);
    EXPECT_EQ(file.GetInt("AT", -9), 6);
    EXPECT_STREQ(file.GetString("PATH", "missing", "PRJ"), "missing");
    EXPECT_STREQ(file.GetString("EXTRA", "missing", "PRJ"), "missing");
    EXPECT_EQ(file.GetInt("SSD", -9, "DEVICE"), 0);
    EXPECT_EQ(file.GetInt("COUNT", -9, "IPADDRESS"), 0);
    EXPECT_EQ(file.GetInt("SLAVE NO", -9, "SLAVE_1"), 7);
    EXPECT_EQ(file.GetInt("SLAVE NO", -9, "SLAVE_15"), 0);
    EXPECT_STREQ(file.GetString("MASTER_IP_ADDRESS", "missing", "MASTER_IP_ADDRESS_SECTION"), "192.168.0.9");
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_SECTIONS, 0, 0), 0);
}
