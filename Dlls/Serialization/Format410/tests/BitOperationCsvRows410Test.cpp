// The format-4.10 bit command's and bit button's text-table rows: the general row of each operation
// kind written to a table and read back into a new editor record, which writes the same row again,
// and the bit button's item row as a group's member.
#include <gtest/gtest.h>

#include <functional>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace BitOperationCsvRows410Tests
{
class BitOperationCsvRows410 : public ::testing::Test
{
protected:
    BitOperationCsvRows410()
    {
        m_target = m_devices.Add(1, 0, 100, 3, "D100");
        m_source = m_devices.Add(1, 0, 200, 255, "D200");
    }

    std::string Written(const std::function<BOOL(CCsvFile&)>& write)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(write(out));
        }
        return TempFolder::Read(path);
    }

    // The row read back with the reader given, which must take it without an error entry.
    void ReadBack(const std::string& row, const std::function<BOOL(CCsvFile&)>& read)
    {
        CCsvFile in;
        CsvRows::Load(m_folder, row.substr(0, row.size() - 2), in);
        EXPECT_TRUE(read(in));
        EXPECT_FALSE(in.HasErrors());
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    uint32_t m_target = 0;
    uint32_t m_source = 0;
};

TEST_F(BitOperationCsvRows410, TheBitCommandsRowsComeBackAsWritten)
{
    ser410::CBitCommandFileRecord record;
    for (int32_t operation : {0, 5})
    {
        BitCommandRecord command;
        command.NameText() = "Reset";
        command.OperationCode() = operation;
        command.OperationAddress() = m_target;
        command.WordAddress() = m_source;
        const std::string row = Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&command, 0, csv, 4); });
        EXPECT_NE(std::string::npos, row.find("T20060,D100")) << row;
        EXPECT_EQ(operation == 5, row.find("T20281,D200") != std::string::npos) << row;

        BitCommandRecord read;
        read.NameText() = "Reset";
        read.OperationCode() = operation;
        ReadBack(row, [&](CCsvFile& csv) { return record.ImportCsvGeneral(&read, 0, csv, 4); });
        EXPECT_EQ(m_target, read.OperationAddress());
        EXPECT_EQ(row, Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&read, 0, csv, 4); }));
    }
}

TEST_F(BitOperationCsvRows410, TheBitButtonsRowsComeBackAsWritten)
{
    ser410::CBitButtonFileRecord record;
    for (int32_t operation : {3, 5})
    {
        BitButtonRecord button;
        button.NameText() = "Pump";
        button.OperationCode() = operation;
        button.OperationAddress() = m_target;
        button.WordAddress() = m_source;
        const std::string row = Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&button, 0, csv, 2); });
        EXPECT_NE(std::string::npos, row.find("T20014")) << row;
        EXPECT_EQ(operation == 5, row.find("T20281,D200") != std::string::npos) << row;

        BitButtonRecord read;
        read.NameText() = "Pump";
        read.OperationCode() = operation;
        ReadBack(row, [&](CCsvFile& csv) { return record.ImportCsvGeneral(&read, 0, csv, 2); });
        EXPECT_EQ(m_target, read.OperationAddress());
        EXPECT_EQ(row, Written([&](CCsvFile& csv) { return record.ExportCsvGeneral(&read, 0, csv, 2); }));
    }
}

TEST_F(BitOperationCsvRows410, TheBitButtonsItemRowComesBackAsWritten)
{
    ser410::CBitButtonFileRecord record;
    BitCommandRecord item;
    item.NameText() = "Step";
    item.OperationCode() = 5;
    item.OperationAddress() = m_target;
    item.WordAddress() = m_source;
    const std::string row = Written([&](CCsvFile& csv) { return record.ExportCsvSubOperation(&item, 0, csv, 0); });
    EXPECT_NE(std::string::npos, row.find("T20035")) << row;

    BitCommandRecord read;
    read.NameText() = "Step";
    read.OperationCode() = 5;
    ReadBack(row, [&](CCsvFile& csv) { return record.ImportCsvSubOperation(&read, 0, csv, 0); });
    EXPECT_EQ(m_target, read.OperationAddress());
    EXPECT_EQ(m_source, read.WordAddress());
}
} // namespace BitOperationCsvRows410Tests
