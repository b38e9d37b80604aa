// The word command's and word button's object-sheet rows: the columns each operation writes, rows
// read back into the editor's values, refused fields with their errors, and the sub-operation row.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace WordOperationCsvRowTests
{
// The row's head as the blocks write it for a command "W" without a condition.
const std::string kHead = "4,T20012,W,T20013,T20036,T20060,D100,T20073,T20191,T20077,,";

class WordOperationCsvRow : public ::testing::Test
{
protected:
    WordOperationCsvRow()
    {
        m_command.NameText() = "W";
        m_command.DestinationAddress() = m_devices.Add(1, 0, 100, 255, "D100");
        m_d200 = m_devices.Add(1, 0, 200, 255, "D200");
        m_d300 = m_devices.Add(1, 0, 300, 255, "D300");
    }

    template <class Write> std::string Exported(Write write)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(write(out));
        }
        const std::string row = TempFolder::Read(path);
        return row.substr(0, row.size() - 2);
    }

    std::string Exported(WordCommandRecord& command)
    {
        return Exported([&](CCsvFile& out) { return m_record.ExportCsvGeneral(&command, 0, out, 4); });
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    CWordCommandFileRecord m_record;
    WordCommandRecord m_command;
    uint32_t m_d200 = 0, m_d300 = 0;
};

TEST_F(WordOperationCsvRow, EachOperationWritesItsOperandValuesAndExtraAddresses)
{
    const struct
    {
        int32_t operation, dataType, operandIsAddress, hex;
        bool extras;
        const char* tail;
    } cases[] = {
        {0, 0, 0, 0, false, "T20086,7"},
        {2, 0, 0, 0, false, "T20086,7,T20164,-3"},
        {0, 0, 0, 1, false, "T20086,1A"},
        {5, 0, 1, 0, true, "T20086,D200,T20093,D300,T20094,D300"},
        {7, 0, 0, 0, false, "T20081,D300,T20164,7"},
        {7, 0, 1, 0, false, "T20081,D300,T20164,D200"},
    };
    for (const auto& c : cases)
    {
        m_command.OperationCode() = c.operation;
        m_command.DataType() = c.dataType;
        m_command.OperandIsAddress() = c.operandIsAddress;
        m_command.HexadecimalFlag() = c.hex;
        m_command.SetFirstValue(c.hex ? 26 : 7);
        m_command.SetSecondValue(-3);
        m_command.SourceAddress() = m_d200;
        m_command.OperandAddress() = m_d300;
        m_command.FirstExtraFlag() = c.extras ? 1 : 0;
        m_command.SecondExtraFlag() = c.extras ? 1 : 0;
        m_command.FirstExtraAddress() = m_d300;
        m_command.SecondExtraAddress() = m_d300;
        const std::string row = Exported(m_command);
        EXPECT_EQ(kHead + c.tail, row) << c.operation;

        WordCommandRecord read;
        read.NameText() = "W";
        read.OperationCode() = c.operation;
        read.DataType() = c.dataType;
        read.OperandIsAddress() = c.operandIsAddress;
        read.HexadecimalFlag() = c.hex;
        read.FirstExtraFlag() = m_command.FirstExtraFlag();
        read.SecondExtraFlag() = m_command.SecondExtraFlag();
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        EXPECT_TRUE(m_record.ImportCsvGeneral(&read, 0, in, 4)) << row;
        EXPECT_FALSE(in.HasErrors()) << row;
        CWordCommandFileRecord again;
        EXPECT_EQ(row, Exported([&](CCsvFile& out) { return again.ExportCsvGeneral(&read, 0, out, 4); }));
    }
}

TEST_F(WordOperationCsvRow, ARealTwoConstantRowReadsBackWithBothValues)
{
    m_command.OperationCode() = 2;
    m_command.DataType() = 6;
    m_command.SetFirstValue(1.5e10);
    m_command.SetSecondValue(-0.25);
    const std::string row = Exported(m_command);
    WordCommandRecord read;
    read.NameText() = "W";
    read.OperationCode() = 2;
    read.DataType() = 6;
    CCsvFile in;
    CsvRows::Load(m_folder, row, in);
    ASSERT_TRUE(m_record.ImportCsvGeneral(&read, 0, in, 4)) << row;
    EXPECT_DOUBLE_EQ(1.5e10, read.FirstValue());
    EXPECT_DOUBLE_EQ(-0.25, read.SecondValue());
}

TEST_F(WordOperationCsvRow, AFieldTheOperationCannotTakeRefusesTheRowWithItsError)
{
    const struct
    {
        int32_t operation, dataType;
        const char* tail;
        int column, errorId;
    } cases[] = {
        {0, 6, "T20086,1e-39", 12, 149},  // too small for a single-precision value
        {0, 0, "T20086,70000", 12, 149},  // beyond an unsigned word
        {0, 0, "T20164,1", 11, 25012},    // the second value's label in the first's place
        {5, 0, "T20086,Q1", 12, 25015},   // no such address
        {0, 0, "T20086,1,more", 13, 25018},
    };
    for (const auto& c : cases)
    {
        WordCommandRecord read;
        read.NameText() = "W";
        read.OperationCode() = c.operation;
        read.DataType() = c.dataType;
        read.OperandIsAddress() = c.operation == 5 ? 1 : 0;
        CCsvFile in;
        CsvRows::Load(m_folder, kHead + c.tail, in);
        EXPECT_FALSE(m_record.ImportCsvGeneral(&read, 0, in, 4)) << c.tail;
        ASSERT_EQ(1u, in.GetErrors().size()) << c.tail;
        EXPECT_EQ(c.column, in.GetErrors()[0].m_Column) << c.tail;
        EXPECT_EQ(c.errorId, in.GetErrors()[0].m_MessageId) << c.tail;
    }
    WordCommandRecord zero;
    zero.NameText() = "W";
    zero.DataType() = 6;
    CCsvFile in;
    CsvRows::Load(m_folder, kHead + "T20086,0", in);
    EXPECT_TRUE(m_record.ImportCsvGeneral(&zero, 0, in, 4)) << "0 is a real value";
}

TEST_F(WordOperationCsvRow, AWordButtonsOperationThreeRowCarriesBothValues)
{
    WordButtonRecord button;
    button.NameText() = "W";
    button.OperationCode() = 3;
    button.SetFirstValue(1);
    button.SetSecondValue(2);
    button.DestinationAddress() = m_command.DestinationAddress();
    CWordButtonFileRecord record;
    const std::string row = Exported([&](CCsvFile& out) { return record.ExportCsvGeneral(&button, 0, out, 4); });
    EXPECT_NE(std::string::npos, row.find("T20086,1,T20164,2")) << row;
    WordButtonRecord read(button);
    read.SetSecondValue(0);
    CCsvFile in;
    CsvRows::Load(m_folder, row, in);
    EXPECT_TRUE(record.ImportCsvGeneral(&read, 0, in, 4)) << row;
    EXPECT_EQ(2.0, read.SecondValue());
}

TEST_F(WordOperationCsvRow, TheSubOperationRowNamesTheCommandAndReadsBack)
{
    m_command.OperationCode() = 7;
    m_command.NameText() = "W";
    m_command.OperandAddress() = m_d300;
    m_command.SetFirstValue(5);
    const std::string row =
        Exported([&](CCsvFile& out) { return m_record.ExportCsvSubOperation(&m_command, 0, out, 1); });
    EXPECT_EQ("T5450,W,T5449,T20036,T20060,D100,T20081,D300,T20164,5", row);
    WordCommandRecord read;
    read.OperationCode() = 7;
    CCsvFile in;
    CsvRows::Load(m_folder, row, in);
    EXPECT_TRUE(m_record.ImportCsvSubOperation(&read, 0, in, 1));
    EXPECT_EQ(CString("W"), read.NameText());
    EXPECT_EQ(m_d300, read.OperandAddress());
    EXPECT_EQ(5.0, read.FirstValue());
}
} // namespace WordOperationCsvRowTests
