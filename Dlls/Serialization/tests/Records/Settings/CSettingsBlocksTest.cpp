// The option block, the sub-host block and the printer record of the communication settings file: their
// images, the conversions to and from the project settings (ranges and flag packings as tables), the short
// printer layout of an older model and the copies.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/CAddressTableBlockRecord.h"
#include "Records/Settings/COptionFlagsBlockRecord.h"
#include "Records/Settings/CPrinterSettingsRecord.h"
#include "ServiceDoubles.h"

namespace CSettingsBlocksTests
{
template <typename Record> std::string StoreImage(Record& record, ProjectSettings* settings = nullptr)
{
    return ArchiveImage::Store([&](CArchive& ar) { EXPECT_EQ(record.Serialize(ar, settings), 1); });
}

template <typename Record>
int LoadImage(Record& record, const std::string& bytes, ProjectSettings* settings = nullptr)
{
    int result = -1;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { result = record.Serialize(ar, settings); });
    return result;
}

// Settings whose O/I link port serves the link as a slave, so the panel has a station number.
ProjectSettings LinkedSettings()
{
    ProjectSettings settings;
    settings.m_PortEntries[0].m_PortKind = 0;
    settings.m_PortEntries[0].m_Use = 4;
    return settings;
}

ProjectSettings OlderModelSettings()
{
    ProjectSettings settings;
    settings.m_OperationCode = 47;
    settings.m_ModelCode = 13;
    return settings;
}

TEST(COptionFlagsBlockRecordTest, PacksCodeAndFlagsFromBitOne)
{
    ProjectSettings settings;
    settings.m_OiLinkStationRole = 9;
    settings.m_OiLinkStationSwitches[0] = 1;
    settings.m_OiLinkStationSwitches[1] = 5; // only 1 counts as on
    settings.m_OiLinkStationSwitches[14] = 1;
    COptionFlagsBlockRecord record;
    EXPECT_EQ(record.TakeFrom(&settings), 1);
    EXPECT_EQ(record.GetSize(), 4);
    const std::string image = StoreImage(record);
    EXPECT_EQ(image, ExpectedBytes().U8(9).U8(0).U16(0x8002).Bytes());

    COptionFlagsBlockRecord loaded;
    ASSERT_EQ(LoadImage(loaded, image), 1);
    ProjectSettings back = LinkedSettings();
    loaded.ApplyTo(&back);
    EXPECT_EQ(back.m_OiLinkStationRole, 9);
    for (int number = 1; number <= 15; ++number)
        EXPECT_EQ(back.m_OiLinkStationSwitches[static_cast<size_t>(number - 1)],
                  number == 1 || number == 15 ? 1u : 0u)
            << "flag " << number;
}

// A panel whose ports serve no O/I link has no role: the file's number, 0 for it, reads back as none,
// on whichever port kind the link is looked for; the stations are read all the same.
TEST(COptionFlagsBlockRecordTest, WithoutAPortServingTheLinkThePanelHasNoRole)
{
    struct Case
    {
        int32_t kind;
        int32_t use;
        int32_t role;
    };
    const Case cases[] = {{-1, 0, -1}, {0, 0, -1}, {0, 1, -1}, {4, 2, -1}, {0, 2, 3}, {1, 4, 3}, {2, 2, 3}};
    for (const Case& c : cases)
    {
        COptionFlagsBlockRecord record;
        record.m_OptionFlagsBlock.m_Code = 3;
        record.m_OptionFlagsBlock.m_Flags = 0x0004;
        ProjectSettings settings;
        if (c.kind >= 0)
        {
            settings.m_PortEntries[static_cast<size_t>(c.kind)].m_PortKind = c.kind;
            settings.m_PortEntries[static_cast<size_t>(c.kind)].m_Use = c.use;
        }
        record.ApplyTo(&settings);
        EXPECT_EQ(settings.m_OiLinkStationRole, c.role) << "port kind " << c.kind << " use " << c.use;
        EXPECT_EQ(settings.m_OiLinkStationSwitches[1], 1u) << "station 2";
    }
}

TEST(COptionFlagsBlockRecordTest, OptionCodeRangesBothWays)
{
    struct Case
    {
        int32_t settingsCode;
        uint8_t storedCode;
    };
    const Case taken[] = {{0, 0}, {1, 1}, {15, 15}, {16, 0}, {-1, 0}};
    for (const Case& row : taken)
    {
        ProjectSettings settings;
        settings.m_OiLinkStationRole = row.settingsCode;
        COptionFlagsBlockRecord record;
        record.TakeFrom(&settings);
        EXPECT_EQ(record.m_OptionFlagsBlock.m_Code, row.storedCode) << "code " << row.settingsCode;
    }
    const Case applied[] = {{0, 0}, {15, 15}, {-1, 16}, {-1, 255}};
    for (const Case& row : applied)
    {
        COptionFlagsBlockRecord record;
        record.m_OptionFlagsBlock.m_Code = row.storedCode;
        record.m_OptionFlagsBlock.m_Flags = 0x0001; // bit 0 is no flag
        ProjectSettings settings = LinkedSettings();
        settings.m_OiLinkStationSwitches[0] = 1;
        record.ApplyTo(&settings);
        EXPECT_EQ(settings.m_OiLinkStationRole, row.settingsCode) << "stored " << int(row.storedCode);
        EXPECT_EQ(settings.m_OiLinkStationSwitches[0], 0u);
    }
}

TEST(COptionFlagsBlockRecordTest, ShortFileAnswersZeroAndCopyCarriesTheBlock)
{
    COptionFlagsBlockRecord record;
    EXPECT_EQ(LoadImage(record, std::string("\x03\x00", 2)), 0);

    record.m_OptionFlagsBlock.m_Code = 4;
    record.m_OptionFlagsBlock.m_Flags = 0x00F0;
    record.m_kind = 2;
    COptionFlagsBlockRecord copy(record);
    EXPECT_EQ(StoreImage(copy), StoreImage(record));
    EXPECT_EQ(copy.m_kind, 2);
}

TEST(CPrinterSettingsRecordTest, StoresTheFourSettingsInRangeAndZeroPadding)
{
    struct Case
    {
        int32_t type, option1, option2, code;
        uint8_t storedType, storedOption1, storedOption2, storedCode;
    };
    const Case cases[] = {
        {3, 1, 1, 2, 3, 1, 1, 2},  {7, 5, 5, 4, 0, 1, 0, 0},  {0, 0, 0, 0, 0, 0, 0, 0},
        {6, -1, 2, 3, 6, 1, 0, 3}, {-1, 0, 1, 1, 0, 0, 1, 1},
    };
    for (const Case& row : cases)
    {
        ProjectSettings settings;
        settings.m_PrinterKind = row.type;
        settings.m_PrinterOption = row.option1;
        settings.m_PrinterSwitch = row.option2;
        settings.m_PrinterChoice = row.code;
        CPrinterSettingsRecord record;
        EXPECT_EQ(record.TakeFrom(&settings), 1);
        const std::string image = StoreImage(record, &settings);
        ExpectedBytes expected;
        expected.U8(row.storedType).U8(row.storedOption1).U8(row.storedOption2).U8(row.storedCode);
        expected.Raw(std::string(28, '\0'));
        EXPECT_EQ(image, expected.Bytes()) << "type " << row.type;

        CPrinterSettingsRecord loaded;
        ASSERT_EQ(LoadImage(loaded, image, &settings), 1);
        ProjectSettings back;
        loaded.ApplyTo(&back);
        EXPECT_EQ(back.m_PrinterKind, row.storedType);
        EXPECT_EQ(back.m_PrinterOption, row.storedOption1);
        EXPECT_EQ(back.m_PrinterSwitch, row.storedOption2);
        EXPECT_EQ(back.m_PrinterChoice, row.storedCode);
    }
}

TEST(CPrinterSettingsRecordTest, OlderModelReadsEightBytesAndSavesTheFullBlock)
{
    ProjectSettings older = OlderModelSettings();
    const std::string shortImage = ExpectedBytes().U8(2).U8(1).U8(0).U8(3).U8(9).U8(8).U8(7).U8(6).Bytes();
    CPrinterSettingsRecord record;
    ASSERT_EQ(LoadImage(record, shortImage + "tail", &older), 1);
    EXPECT_EQ(record.GetSize(), 32);
    const std::string saved = StoreImage(record, &older);
    EXPECT_EQ(saved, shortImage + std::string(24, '\0'));

    ProjectSettings fullLayout = OlderModelSettings();
    fullLayout.m_ModelCode = 0x34; // a variant that took over the full layout
    CPrinterSettingsRecord full;
    EXPECT_EQ(LoadImage(full, shortImage, &fullLayout), 0); // wants 32 bytes
}

TEST(CPrinterSettingsRecordTest, CopyCarriesThePrinterBlockOnly)
{
    CPrinterSettingsRecord record;
    record.m_PrinterBlock[0] = 5;
    record.m_ShortBlock[0] = 9;
    record.m_kind = 2;
    CPrinterSettingsRecord copy(record);
    EXPECT_EQ(copy.m_PrinterBlock, record.m_PrinterBlock);
    EXPECT_EQ(copy.m_ShortBlock[0], 0);
    EXPECT_EQ(copy.m_kind, 2);
}

class SubHostBlock : public ::testing::Test
{
protected:
    static void AddSubHostPort(ProjectSettings& settings)
    {
        settings.m_PortEntries[2].m_PortKind = 2;
        settings.m_PortEntries[2].m_Use = CAddressTableBlockRecord::kSubHostUse;
    }
    static ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t station, uint8_t bit,
                                  uint32_t number)
    {
        return bytes.U8(device).U8(station).U8(bit).U8(0).U32(number);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
};

TEST_F(SubHostBlock, WithoutASubHostPortTheShortBlockIsWrittenAndTheHandlesCleared)
{
    ProjectSettings settings;
    settings.m_TextList.m_SubHostCode = 7;
    settings.m_TextList.m_SubHostOption1 = 4;
    settings.m_TextList.m_SubHostHandle1 = m_devices.Add(1, 2, 300, 4);
    settings.m_TextList.m_SubHostHandle2 = 9;
    CAddressTableBlockRecord record;
    EXPECT_EQ(record.TakeFrom(&settings), 1);
    EXPECT_EQ(settings.m_TextList.m_SubHostHandle1, 0u);
    EXPECT_EQ(settings.m_TextList.m_SubHostHandle2, 0u);
    ExpectedBytes expected;
    expected.I32(0).U8(0).U8(0).U8(0).U8(0);
    Address(expected, 0, 0, 255, 0);
    Address(expected, 0, 0, 255, 0);
    EXPECT_EQ(StoreImage(record), expected.Bytes());
    EXPECT_EQ(record.GetSize(), 24);
}

TEST_F(SubHostBlock, ASubHostWritesItsTableAndLoadsBackItsSettings)
{
    ProjectSettings settings;
    AddSubHostPort(settings);
    settings.m_TextList.m_SubHostCode = 7;
    settings.m_TextList.m_SubHostOption1 = 4;
    settings.m_TextList.m_SubHostOption2 = 200;
    settings.m_TextList.m_SubHostFlag1 = 1;
    settings.m_TextList.m_SubHostFlag2 = 5; // only 1 counts as on
    settings.m_TextList.m_SubHostFlag3 = 1;
    settings.m_TextList.m_SubHostHandle1 = m_devices.Add(1, 2, 300, 4);
    settings.m_TextList.m_SubHostHandle2 = 77; // unknown: the cleared address
    CAddressTableBlockRecord record;
    record.TakeFrom(&settings);
    ExpectedBytes expected;
    expected.I32(7).U8(4).U8(200).U8(0x05).U8(0);
    Address(expected, 1, 2, 4, 300);
    Address(expected, 0, 0, 255, 0);
    for (int i = 0; i < 64; ++i) // no sub-host address known: every entry unused
        expected.U8(255).U8(255).U8(255).U8(255).U32(255);
    const std::string image = StoreImage(record);
    EXPECT_EQ(image, expected.Bytes());
    EXPECT_EQ(record.GetSize(), static_cast<int>(image.size()));
    EXPECT_EQ(image.size(), 536u);

    CAddressTableBlockRecord loaded;
    ASSERT_EQ(LoadImage(loaded, image + "next block"), 1);
    EXPECT_EQ(StoreImage(loaded), image);
    ProjectSettings back;
    for (int i = 0; i < 70; ++i)
        back.m_TextList.m_SubHostHandles.Add(3);
    loaded.ApplyTo(&back);
    EXPECT_EQ(back.m_TextList.m_SubHostSelection, 0);
    EXPECT_EQ(back.m_TextList.m_SubHostCode, 7);
    EXPECT_EQ(back.m_TextList.m_SubHostOption1, 4);
    EXPECT_EQ(back.m_TextList.m_SubHostOption2, 200);
    EXPECT_EQ(std::make_tuple(back.m_TextList.m_SubHostFlag1, back.m_TextList.m_SubHostFlag2,
                              back.m_TextList.m_SubHostFlag3),
              std::make_tuple(1, 0, 1));
    EXPECT_EQ(back.m_TextList.m_SubHostHandle1, settings.m_TextList.m_SubHostHandle1);
    EXPECT_NE(back.m_TextList.m_SubHostHandle2, 0u); // the cleared address is registered as it stands
    ASSERT_EQ(back.m_TextList.m_SubHostHandles.GetSize(), 64);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(back.m_TextList.m_SubHostHandles[i], 0u);
}

TEST_F(SubHostBlock, ALoadOpensTheSubHostFileOfTheSelectionBeforeItsAddressesRegister)
{
    m_services.m_database.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_SUBHOST_FILE)
                return 0;
            *reinterpret_cast<CString*>(lParam) =
                "C:\\SubHosts\\" + *reinterpret_cast<const CString*>(wParam);
            return 1;
        });
    const struct
    {
        int32_t type;
        const char* file; // none for a project without a sub-host
    } cases[] = {{7, "C:\\SubHosts\\M472"}, {28, "C:\\SubHosts\\M473"}, {0, nullptr}};
    for (const auto& c : cases)
    {
        m_devices.m_subHostFiles.clear();
        CAddressTableBlockRecord record;
        record.m_Head.m_SubHostType = c.type;
        ProjectSettings settings;
        EXPECT_EQ(record.ApplyTo(&settings), 1);
        if (c.file == nullptr)
        {
            EXPECT_TRUE(m_devices.m_subHostFiles.empty()) << c.type;
            continue;
        }
        EXPECT_EQ(m_devices.m_subHostFiles, std::vector<std::string>{c.file}) << c.type;
    }
}

TEST_F(SubHostBlock, SizeCountsOnlyTheTableThatIsWritten)
{
    ProjectSettings settings;
    AddSubHostPort(settings);
    settings.m_TextList.m_SubHostCode = 0; // a sub-host port without a sub-host type writes no table
    CAddressTableBlockRecord record;
    record.TakeFrom(&settings);
    EXPECT_EQ(record.GetSize(), 24);
    EXPECT_EQ(StoreImage(record).size(), 24u);

    CAddressTableBlockRecord shortTable;
    EXPECT_EQ(LoadImage(shortTable, ExpectedBytes().I32(28).Raw(std::string(20 + 100, '\0')).Bytes()), 0);
}

TEST_F(SubHostBlock, TypeCodeGivesTheSelection)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, -1}, {7, 0}, {28, 1}, {5, 99}};
    for (const auto& [type, selection] : cases)
    {
        CAddressTableBlockRecord record;
        record.m_Head.m_SubHostType = type;
        ProjectSettings settings;
        settings.m_TextList.m_SubHostSelection = 99;
        record.ApplyTo(&settings);
        EXPECT_EQ(settings.m_TextList.m_SubHostSelection, selection) << "type " << type;
        EXPECT_EQ(settings.m_TextList.m_SubHostCode, type);
    }
}

TEST_F(SubHostBlock, CopyCarriesHeadAndTable)
{
    CAddressTableBlockRecord record;
    record.m_Head.m_SubHostType = 28;
    record.m_SubHostTable[3] = CAddressTableBlockRecord::UnusedEntry();
    record.m_kind = 4;
    CAddressTableBlockRecord copy(record);
    EXPECT_EQ(StoreImage(copy), StoreImage(record));
    EXPECT_EQ(copy.m_kind, 4);
}
} // namespace CSettingsBlocksTests
