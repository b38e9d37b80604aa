// The project-file worker's conversions between its stored blocks and the settings records, case by
// case from the conversion codes of the layout tables, and the tag-file packing's operations on a
// stored file: the addresses it uses and the rewrite under a new name with its disk check.
#include <gtest/gtest.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "ProjectFilesFixture.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SectionKeyImage.h"

namespace
{
using ProjectFileSettingsTest = ProjectFilesFixture;

// One byte stores two settings as a single value, so it is compared whole and not bit by bit.
// Saving gives 64 when the option is exactly 1 and the flag is set. An option of 5 with the flag
// set stores a plain 1, and with the option at 0 the flag is lost.
TEST_F(ProjectFileSettingsTest, ByteThirtyFourCarriesTheOptionAndItsBitSix)
{
    const struct
    {
        uint32_t opt34, bit6;
        uint8_t stored;
    } saves[] = {{0, 1, 0}, {1, 0, 1}, {1, 1, 64}, {5, 1, 1}};
    for (const auto& c : saves)
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_Opt34 = c.opt34;
        bundle.m_Settings.m_Opt34b6 = c.bit6;
        CProjectDatFile worker;
        ASSERT_EQ(worker.FromSettings(bundle), 1);
        EXPECT_EQ(worker.m_system1.opt34, c.stored) << c.opt34 << "/" << c.bit6;
    }
    // A value outside the stored ones loads as both settings off. 65 has bit 0 and bit 6 set, yet
    // it gives 0 and 0, which a test of the single bits would not.
    const struct
    {
        uint8_t stored;
        uint32_t opt34, bit6;
    } loads[] = {{1, 1, 0}, {64, 1, 1}, {2, 0, 0}, {0, 0, 0}, {65, 0, 0}};
    for (const auto& c : loads)
    {
        CProjectDatFile worker;
        worker.m_system1.opt34 = c.stored;
        ProjectSettingsBundle bundle;
        ASSERT_EQ(worker.ToSettings(bundle), 1);
        EXPECT_EQ(bundle.m_Settings.m_Opt34, c.opt34) << int(c.stored);
        EXPECT_EQ(bundle.m_Settings.m_Opt34b6, c.bit6) << int(c.stored);
    }
}

// One setting is spread over 20 bits in three bytes that also hold its neighbours. Saving sets all
// 20; loading needs all 20 again, so clearing any one turns the setting off without touching the
// option beside it.
TEST_F(ProjectFileSettingsTest, TheTwentyBitFlagLoadsOnlyWhenEveryBitIsSet)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_Opt113All = 1;
    bundle.m_Settings.m_Opt113b1 = 1;
    bundle.m_Settings.m_Opt115b6 = 1;
    CProjectDatFile saved;
    ASSERT_EQ(saved.FromSettings(bundle), 1);
    // Byte 113 is 0xFC from the wide flag's six bits plus 0x02 from its own option; bit 0 stays
    // clear because the address is not marked as used. Byte 115 is 0x3F from the flag plus 0x40
    // for bit 6.
    EXPECT_EQ(saved.m_system4.bits113, 0xFE);
    EXPECT_EQ(saved.m_system4.bits114, 0xFF);
    EXPECT_EQ(saved.m_system4.bits115, 0x7F);
    for (int bit = 0; bit < 20; ++bit)
    {
        CProjectDatFile worker;
        // Each round starts from the full saved block, so exactly one bit is missing and earlier
        // rounds leave no trace.
        worker.m_system4 = saved.m_system4;
        uint8_t* bytes[] = {&worker.m_system4.bits113, &worker.m_system4.bits114, &worker.m_system4.bits115};
        // The offset of 2 skips the two single options in the low bits of 113. Flag bit 0 is bit 2
        // of 113, flag bit 6 gives position 8, which is bit 0 of 114, and flag bit 19 gives
        // position 21, which is bit 5 of 115.
        const int position = bit + 2; // bits 2 to 7 of 113, all of 114, 0 to 5 of 115
        *bytes[position / 8] = static_cast<uint8_t>(*bytes[position / 8] & ~(1u << (position % 8)));
        ProjectSettingsBundle loaded;
        ASSERT_EQ(worker.ToSettings(loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_Opt113All, 0u) << "bit " << bit << " cleared";
        EXPECT_EQ(loaded.m_Settings.m_Opt113b1, 1u);
    }
}

// Two bytes with the same stored value load differently: byte 31 is taken as it is, byte 46 is
// turned round, so a stored 0 gives 1. A stored 2 becomes -1 in both, held in an unsigned field as
// its highest value.
TEST_F(ProjectFileSettingsTest, ThreeValuedBytesLoadUnknownValuesAsMinusOne)
{
    const struct
    {
        uint8_t stored;
        uint32_t f2, inverted;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, static_cast<uint32_t>(-1), static_cast<uint32_t>(-1)}};
    for (const auto& c : cases)
    {
        CProjectDatFile worker;
        worker.m_system1.opt31 = c.stored;
        worker.m_system1.opt46 = c.stored;
        ProjectSettingsBundle loaded;
        ASSERT_EQ(worker.ToSettings(loaded), 1);
        EXPECT_EQ(loaded.m_Settings.m_Opt31, c.f2) << int(c.stored);
        EXPECT_EQ(loaded.m_Settings.m_Opt46, c.inverted) << int(c.stored);
    }
}

// A controller tag keeps its number in the upper half; a ROC tag's bits 16 to 31 are stored as 0 to
// 15 in the fields that fold them (116, the triggers) and come back where the number's low nibble is 1.
TEST_F(ProjectFileSettingsTest, StoredAddressesKeepTheirKindsNumbersAndBits)
{
    const uint32_t tag = m_devices.Add(2, 1, 0x1234, 255, "T");
    // Handles count from 1, so the record behind a handle lies at index handle - 1, and a handle
    // of 0 has no record. The kind is set here because Add takes no argument for it.
    m_devices.m_addresses[tag - 1].m_AddressKind = 2;
    const uint32_t roc = m_devices.Add(3, 0, 0x21, 20, "R");
    m_devices.m_addresses[roc - 1].m_AddressKind = 3;
    ProjectSettingsBundle bundle;
    // The ROC tag goes into two fields on purpose: 116 folds its bit number and 36 does not, so
    // one save shows both forms.
    bundle.m_Settings.m_Addr80 = tag;
    bundle.m_Settings.m_Addr116 = roc;
    bundle.m_Settings.m_Addr36 = roc;
    CProjectDatFile worker;
    ASSERT_EQ(worker.FromSettings(bundle), 1);
    EXPECT_EQ(worker.m_addressA2.number, 0x1234u << 16);
    EXPECT_EQ(worker.m_addressA2.station, 1);
    // Bit 20 is stored as 20 - 16 = 4.
    EXPECT_EQ(worker.m_system4.addr116.bit, 4) << "folded";
    EXPECT_EQ(worker.m_system1.addr36.bit, 20) << "kept";

    ProjectSettingsBundle loaded;
    ASSERT_EQ(worker.ToSettings(loaded), 1);
    const DeviceAddress& a80 = m_devices.m_addresses[loaded.m_Settings.m_Addr80 - 1];
    EXPECT_EQ(a80.m_AddressNumber, 0x1234u);
    EXPECT_EQ(a80.m_AddressKind, 2);
    const DeviceAddress& a116 = m_devices.m_addresses[loaded.m_Settings.m_Addr116 - 1];
    // The number 0x21 has 1 as its low nibble, which tells the load to add the 16 back: 4 + 16 =
    // 20.
    EXPECT_EQ(a116.m_BitNumber, 20) << "unfolded";
    EXPECT_EQ(a116.m_AddressNumber, 0x21u);
}

// Each series' current format keeps its own series' models, and no other series'.
TEST_F(ProjectFileSettingsTest, TheModelByteComesFromTheProjectDatabaseForTheStoredModelsOnly)
{
    const struct
    {
        const FormatProfile* profile;
        int32_t model;
        uint8_t stored;
    } cases[] = {{&kSevaCurrentProfile, 52, 52}, {&kSevaCurrentProfile, 48, 48}, {&kSevaCurrentProfile, 54, 54},
                 {&kSevaCurrentProfile, 50, 0},  {&kSevaCurrentProfile, -1, 0},  {&kSevaCurrentProfile, 40, 0},
                 {&kSevaCurrentProfile, 36, 0},  {&kRaskCurrentProfile, 36, 36}, {&kRaskCurrentProfile, 38, 38},
                 {&kRaskCurrentProfile, 40, 40}, {&kRaskCurrentProfile, 42, 42}, {&kRaskCurrentProfile, 52, 0},
                 {&kRaskCurrentProfile, -1, 0}};
    for (const auto& c : cases)
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ModelCode = c.model;
        CProjectDatFile worker(*c.profile);
        ASSERT_EQ(worker.FromSettings(bundle), 1);
        EXPECT_EQ(worker.m_header.model, c.stored) << c.profile->Requests().name << " " << c.model;
        // FromSettings also writes to the bundle it reads from: the version text is set there even
        // when the model is stored as 0.
        EXPECT_EQ(bundle.m_Settings.m_FormatVersionText, "4.7000");
    }
    // A project made without a profile is the Seva current format's.
    ProjectSettingsBundle bundle;
    // Model 40 tells the two profiles apart: the Rask format would store 40, the Seva format
    // stores 0.
    bundle.m_Settings.m_ModelCode = 40;
    CProjectDatFile worker;
    ASSERT_EQ(worker.FromSettings(bundle), 1);
    EXPECT_EQ(worker.m_header.model, 0);
}

// An address without a text gives the trigger-condition library nothing to check.
TEST_F(ProjectFileSettingsTest, ATriggerWhoseConditionCannotBeMadeEndsTheTriggerLoop)
{
    // This address is added without a text, and the stored triggers below all refer to it by
    // device 1 and number 40.
    m_devices.Add(1, 0, 40, 255);
    CProjectDatFile worker;
    for (size_t i = 0; i < 3; ++i)
    {
        worker.m_triggers[i].kind = 1; // kind 5, with an address
        TagRefSpec stored;
        stored.device = 1;
        stored.number = 40;
        memcpy(worker.m_triggers[i].operand, &stored, sizeof stored);
    }
    ProjectSettingsBundle loaded;
    // A marker value that is neither the 0 of a failed condition nor the 5 a stored kind 1 loads
    // as, so it shows whether the loop reached this entry.
    loaded.m_Settings.m_TriggerTable.m_Entries[1].m_Condition.m_ConditionKind = 6;
    ASSERT_EQ(worker.ToSettings(loaded), 1);
    const auto& entries = loaded.m_Settings.m_TriggerTable.m_Entries;
    EXPECT_EQ(entries[0].m_Condition.m_ConditionKind, 0u);
    EXPECT_EQ(entries[1].m_Condition.m_ConditionKind, 6u) << "items after the stop keep their values";
}

// The bundle gets a project name but no folder. The conversion still runs and the save answers 1,
// while the file itself is skipped; a null bundle answers 0.
TEST_F(ProjectFileSettingsTest, AnEmptyProjectFolderConvertsButWritesNoFile)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectName = "Nowhere";
    CProjectDatFile worker;
    EXPECT_EQ(worker.SaveProjectFile(&bundle), 1);
    EXPECT_EQ(bundle.m_Settings.m_FormatVersionText, "4.7000");
    // A bare file name is looked up in the current directory, where a path built from an empty
    // folder would end up.
    EXPECT_EQ(GetFileAttributesA("Nowhere.VQT"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(worker.SaveProjectFile(nullptr), 0);
}

// Byte 34 holds 0, 1 or 64; the address at 36 counts as used exactly when bit 6 is set.
TEST_F(ProjectFileSettingsTest, CollectedAddressesFollowTheirUseFlags)
{
    const uint32_t d36 = m_devices.Add(1, 0, 36, 255, "D36");
    const struct
    {
        uint32_t bit6;
        uint32_t useList1;
        // Three addresses numbered 0 are reported in all cases. The address at 36 comes ahead of
        // them when its flag is set, the account list's address after them, and an address used
        // twice is reported twice.
        std::vector<uint32_t> numbers;
    } cases[] = {{0, 0, {0, 0, 0}}, {1, 0, {36, 0, 0, 0}}, {1, 1, {36, 0, 0, 0, 36}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bit6 << " " << c.useList1);
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        bundle.m_Settings.m_Opt34b6 = c.bit6;
        bundle.m_Settings.m_Addr36 = d36;
        bundle.m_UserAccountSettings.ListFlag1() = c.useList1;
        bundle.m_UserAccountSettings.ListAddress1() = d36;
        ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        CProjectDatFile worker;
        ProjectSettingsBundle scan;
        Name(scan.m_Settings);
        // ReadBlocks fills the worker's own blocks, which CollectAddresses then walks, so it has
        // to come first.
        ASSERT_EQ(worker.ReadBlocks(scan), 1);
        std::vector<uint32_t> numbers;
        worker.CollectAddresses([&](const DeviceAddress& used) { numbers.push_back(used.m_AddressNumber); });
        EXPECT_EQ(numbers, c.numbers);
    }
}

// The tag-file packing rebuilds "Project.dat" from the project file's header and the keys of the file
// it replaces; the counters follow the scan's highest numbers.
TEST_F(ProjectFileSettingsTest, ProjectDatIsRebuiltFromTheHeaderAndTheScan)
{
    CProjectDatFile worker;
    // 41 and 9 are the highest numbers found by the scan; the rebuilt counters are one higher, 42
    // for AOB and 10 for AOSS.
    const ProjectScanNumbers scan = {"Line", 41, 9};
    EXPECT_EQ(worker.RebuildProjectDat(m_folder.Path().c_str(), scan), 0) << "no project file";
    EXPECT_EQ(GetFileAttributesA(m_folder.File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);

    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.m_ModelCode = 52;
    bundle.m_Settings.m_ModelVariant = 3;
    bundle.m_Settings.m_ProjectComment = "kept by the rebuild";
    bundle.m_Settings.m_ValueCT = 7;
    bundle.m_Settings.m_ValueAT = 8;
    bundle.m_Settings.m_SlaveNumbers[2] = 12;
    bundle.m_Settings.m_MasterIpAddress = "10.0.0.9";
    auto* target = new NetworkAddressSetting();
    target->m_IpAddress = "10.0.0.5";
    // The list takes over the new target here, so the test does not delete it.
    bundle.m_Settings.DownloadTargets().m_Entries.Add(TakeOwnership(target));
    // This save also writes "Project.dat", from which the rebuild takes the comment, the CT and AT
    // values and the network sections.
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    ASSERT_EQ(worker.RebuildProjectDat(m_folder.Path().c_str(), scan), 1);
    SectionKeys keys = ReadSectionKeys(m_folder.File("Project.dat"), true);
    // The whole section is compared, so an additional key fails the test as a missing one does.
    const SectionKeys::mapped_type expected = {{"OI", "52"}, {"MOD", "3"}, {"AOB", "42"}, {"AOSS", "10"},
                                               {"PN", "Line"}, {"PATH", ""}, {"PC", "1"},
                                               {"PCL-0", "kept by the rebuild"}, {"CT", "7"}, {"AT", "8"}};
    EXPECT_EQ(keys["PRJ"], expected);
    EXPECT_EQ(keys["IPADDRESS"]["COUNT"], "1");
    EXPECT_EQ(keys["1"]["DOWNLOAD TO"], "10.0.0.5");
    // Section numbers start at 1, so the slave number at index 2 is found under SLAVE_3.
    EXPECT_EQ(keys["SLAVE_3"]["SLAVE NO"], "12");
    EXPECT_EQ(keys["MASTER_IP_ADDRESS_SECTION"]["MASTER_IP_ADDRESS"], "10.0.0.9");
}

// 500 is more than 0 but less than the project file needs, so a check made against a size of 0
// would let the write through.
uint64_t TinyVolume(const CString&)
{
    return 500;
}

// The rewrite checks the room for the file it writes, not for a size of 0.
TEST_F(ProjectFileSettingsTest, TheRewriteUnderANewNameChecksTheDiskAgainstTheFilesSize)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    ASSERT_EQ(Ask(SLOT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    const std::string before = TempFolder::Read(ProjectFile(".VQT"));

    CProjectDatFile worker;
    ProjectSettingsBundle scan;
    Name(scan.m_Settings);
    ASSERT_EQ(worker.ReadBlocks(scan), 1);
    EXPECT_EQ(scan.m_Settings.m_ProjectName, "Line");
    scan.m_Settings.m_ProjectName = "Renamed";
    // The free-space function is static and shared with other tests. It is put back straight after
    // the call, and the check in between is an EXPECT, which does not leave the test before that.
    const auto freeSpace = SafeSettingsFileWrite::s_freeSpace;
    SafeSettingsFileWrite::s_freeSpace = &TinyVolume;
    EXPECT_EQ(worker.RewriteWithName(scan), 0);
    SafeSettingsFileWrite::s_freeSpace = freeSpace;
    EXPECT_EQ(m_boxes.Last().text, "message 264");
    EXPECT_EQ(GetFileAttributesA(m_folder.File("Renamed.VQT").c_str()), INVALID_FILE_ATTRIBUTES);

    // The same worker and bundle are used again, so the refused attempt must have left the blocks
    // that were read intact.
    ASSERT_EQ(worker.RewriteWithName(scan), 1);
    const std::string after = TempFolder::Read(m_folder.File("Renamed.VQT"));
    ASSERT_EQ(after.size(), before.size());
    // The name field starts at byte 140; seven letters and the closing zero make 8 bytes. Outside
    // bytes 140 to 191 the two files must be equal.
    EXPECT_EQ(after.substr(140, 8), std::string("Renamed\0", 8));
    EXPECT_EQ(after.substr(0, 140), before.substr(0, 140));
    EXPECT_EQ(after.substr(192), before.substr(192));
}
} // namespace
