// The general rows of the key button and key command: a key button's two conditions share one type
// and both texts come back from the row its export wrote; the fields after the kind cells stay empty.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace KeyCsvRowTests
{
class KeyCsvRow : public ::testing::Test
{
protected:
    KeyCsvRow()
    {
        m_devices.Add(1, 0, 5, 255, "D5");
        m_devices.Add(1, 0, 6, 255, "D6");
        m_button.NameText() = "Enter";
    }

    std::string Exported(CFileRecord& record, ScreenObjectRecord& editorRecord)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(record.ExportCsvGeneral(&editorRecord, 0, out, 4));
        }
        return TempFolder::Read(path);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    KeyButtonRecord m_button;
};

TEST_F(KeyCsvRow, AKeyButtonWithBothConditionsImportsTheRowItsExportWrote)
{
    auto display = ConditionSettingFields::Display(m_button.m_Trigger);
    display.type = 1;
    display.handle = m_conditions.Store("D5", 1);
    auto operation = ConditionSettingFields::Operation(m_button.m_Trigger);
    operation.type = 1;
    operation.handle = m_conditions.Store("D6", 2);
    CKeyButtonFileRecord record;
    const std::string row = Exported(record, m_button);
    EXPECT_EQ("4,T20012,Enter,T20013,T20018,,,T20073,T20192,T20077,D5,D6\r\n", row);

    CCsvFile in;
    CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
    KeyButtonRecord read;
    read.NameText() = "Enter";
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 4));
    EXPECT_FALSE(in.HasErrors());
    auto readDisplay = ConditionSettingFields::Display(read.m_Trigger);
    auto readOperation = ConditionSettingFields::Operation(read.m_Trigger);
    EXPECT_EQ(1, readDisplay.type);
    EXPECT_EQ(1, readOperation.type);
    ASSERT_NE(readDisplay.handle, readOperation.handle);
    EXPECT_STREQ("D5", m_conditions.m_conditions[readDisplay.handle].m_FirstConditionText);
    EXPECT_STREQ("D6", m_conditions.m_conditions[readOperation.handle].m_SecondConditionText);
}

TEST_F(KeyCsvRow, AKeyButtonWithoutConditionsWritesEmptyTextsAndReadsThemBack)
{
    CKeyButtonFileRecord record;
    const std::string row = Exported(record, m_button);
    EXPECT_EQ("4,T20012,Enter,T20013,T20018,,,T20073,T20191,T20077,,\r\n", row);
    CCsvFile in;
    CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
    KeyButtonRecord read;
    read.NameText() = "Enter";
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 4));
}

TEST_F(KeyCsvRow, ARefusedKeyRowIsOneErrorAtItsColumnAndChangesNothing)
{
    const struct
    {
        const char* row;
        int column, errorId;
    } cases[] = {
        {"4,T20012,Enter,T20013,T20018,x,,T20073,T20191,T20077,,", 5, 25017},
        {"4,T20012,Enter,T20013,T20018,,,T20073,T20191,T20077,,D6", 11, 25017},
        {"4,T20012,Enter,T20013,T20018,,,T20073,T20189,T20077,D5,D5", 8, 25016}, // an expression type
        {"4,T20012,Enter,T20013,T20018,,,T20073,T20192,T20077,D5,X9", 11, 25019},
    };
    for (const auto& c : cases)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, c.row, in);
        KeyButtonRecord read(m_button);
        CKeyButtonFileRecord record;
        EXPECT_FALSE(record.ImportCsvGeneral(&read, 0, in, 4)) << c.row;
        EXPECT_NE(1, ConditionSettingFields::Operation(read.m_Trigger).type)
            << c.row << ": the row changes nothing";
        ASSERT_EQ(1u, in.GetErrors().size()) << c.row;
        EXPECT_EQ(c.column, in.GetErrors()[0].m_Column) << c.row;
        EXPECT_EQ(c.errorId, in.GetErrors()[0].m_MessageId) << c.row;
    }
}

TEST_F(KeyCsvRow, AKeyCommandTakesOnlyItsDisplayCondition)
{
    KeyCommandRecord command;
    command.NameText() = "Cmd";
    auto display = ConditionSettingFields::Display(command.m_Trigger);
    display.type = 5;
    display.handle = m_conditions.Store("D5", 1);
    CKeyCommandFileRecord record;
    const std::string row = Exported(record, command);
    EXPECT_EQ("4,T20012,Cmd,T20013,T20402,,,T20073,T20189,T20077,D5\r\n", row);
    CCsvFile in;
    CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
    KeyCommandRecord read;
    read.NameText() = "Cmd";
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 4));
    EXPECT_EQ(5, ConditionSettingFields::Display(read.m_Trigger).type);
}
} // namespace KeyCsvRowTests
