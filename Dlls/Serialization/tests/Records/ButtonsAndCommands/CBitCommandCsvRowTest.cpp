// The bit command's general row: what it writes for a bit and a word operation with their trigger,
// what an imported row gives the editor's command, and a refused row that leaves it as it was.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace CBitCommandCsvRowTests
{
class BitCommandCsvRow : public ::testing::Test
{
protected:
    BitCommandCsvRow()
    {
        m_command.NameText() = "Reset";
        m_command.OperationAddress() = m_devices.Add(1, 0, 100, 3, "D100");
        m_command.WordAddress() = m_devices.Add(1, 0, 200, 255, "D200");
    }

    std::string Exported(BitCommandRecord& command)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(m_record.ExportCsvGeneral(&command, 0, out, 4));
        }
        return TempFolder::Read(path);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    CBitCommandFileRecord m_record;
    BitCommandRecord m_command;
};

TEST_F(BitCommandCsvRow, ABitOperationWritesItsAddressAndTrigger)
{
    EXPECT_EQ("4,T20012,Reset,T20013,T20035,T20060,D100,T20073,T20191,T20077,\r\n", Exported(m_command));
}

TEST_F(BitCommandCsvRow, AWordOperationAddsItsWordAddressAndTheRowComesBack)
{
    m_command.OperationCode() = 5;
    m_devices.Add(1, 0, 5, 255, "D5");
    auto trigger = ConditionSettingFields::Display(m_command.m_Trigger);
    trigger.type = 5;
    trigger.handle = m_conditions.Store("D5", 1);
    const std::string row = Exported(m_command);
    EXPECT_EQ("4,T20012,Reset,T20013,T20035,T20060,D100,T20073,T20189,T20077,D5,T20281,D200\r\n", row);

    CCsvFile in;
    CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
    BitCommandRecord read;
    read.NameText() = "Reset";
    read.OperationCode() = 5;
    EXPECT_TRUE(m_record.ImportCsvGeneral(&read, 0, in, 4));
    EXPECT_FALSE(in.HasErrors());
    EXPECT_EQ(m_command.OperationAddress(), read.OperationAddress());
    EXPECT_EQ(m_command.WordAddress(), read.WordAddress());
    EXPECT_EQ(5, static_cast<int>(ConditionSettingFields::Display(read.m_Trigger).type));
}

TEST_F(BitCommandCsvRow, ARefusedCellLeavesTheCommandAsItWas)
{
    const struct
    {
        const char* row;
        int column, errorId;
    } cases[] = {
        {"4,T20012,Reset,T20013,T20035,T20060,X1,T20073,T20191,T20077,", 6, 25015},
        {"4,T20012,Other,T20013,T20035,T20060,D300,T20073,T20191,T20077,", 2, 25013},
        {"4,T20012,Reset,T20013,T20035,T20060,D300,T20073,T20191,T20077,,more", 11, 25018},
    };
    for (const auto& c : cases)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, c.row, in);
        BitCommandRecord read(m_command);
        EXPECT_FALSE(m_record.ImportCsvGeneral(&read, 0, in, 4)) << c.row;
        EXPECT_EQ(m_command.OperationAddress(), read.OperationAddress()) << c.row;
        ASSERT_EQ(1u, in.GetErrors().size()) << c.row;
        EXPECT_EQ(c.column, in.GetErrors()[0].m_Column) << c.row;
        EXPECT_EQ(c.errorId, in.GetErrors()[0].m_MessageId) << c.row;
    }
}
} // namespace CBitCommandCsvRowTests
