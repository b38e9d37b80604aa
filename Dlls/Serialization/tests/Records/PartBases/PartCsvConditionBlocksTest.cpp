// The CSV blocks of the display and the operation condition: what they write comes back, each under
// its own trigger; a refused field is one error entry at its column.
#include <gtest/gtest.h>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TestPartRecords.h"
#include "TriggerConditionDouble.h"

namespace PartCsvConditionBlocksTests
{
// Checks the two condition blocks of a part's CSV row: block 8 for the display condition, block 9
// for the operation condition. A test either writes blocks from a PartsRecord through WriteRow, or
// hands in a row of text through LoadRow, then reads them into a fresh PartsRecord. The condition
// text lives in the m_conditions double and the record keeps a kind and a handle, so the tests
// look at both. The column passed to the readers is shared state: it moves along the row and is
// where an error is reported.
class PartCsvConditionBlocks : public ::testing::Test
{
protected:
    // The callback writes to a CCsvFile of its own; reader is the one the test then reads the
    // blocks from.
    void WriteRow(const std::function<void(CCsvFile&)>& write, CCsvFile& reader)
    {
        CsvRows::Write(m_folder, write, reader);
    }
    // Takes the row as plain text, so a test can present fields that the block writers would not
    // produce.
    void LoadRow(const std::string& row, CCsvFile& reader) { CsvRows::Load(m_folder, row, reader); }

    // Members are built in declaration order: m_devices needs the process of m_services, and
    // m_conditions needs both, so this order must stay.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    TestConditionPart m_record;
};

TEST_F(PartCsvConditionBlocks, BothConditionsComeBackEachUnderItsOwnTrigger)
{
    m_devices.Add(1, 0, 5, 255, "D5");
    m_devices.Add(1, 0, 6, 255, "D6");
    PartsRecord written;
    // Display() and Operation() give views onto the trigger: what is assigned through them lands
    // in written.m_Trigger, which the block writers use.
    auto display = ConditionSettingFields::Display(written.m_Trigger);
    display.type = 1;
    display.handle = m_conditions.Store("D5", 1);
    auto operation = ConditionSettingFields::Operation(written.m_Trigger);
    operation.type = 2;
    operation.handle = m_conditions.Store("D6", 2);

    CCsvFile csv;
    WriteRow(
        [&](CCsvFile& out)
        {
            EXPECT_TRUE(m_record.WriteCsvBlock8(written, out));
            EXPECT_TRUE(m_record.WriteCsvBlock9(written, out));
        },
        csv);
    PartsRecord read;
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock8(read, column, csv));
    // A block has four fields: label, type, label, condition. Block 8 leaves column on its last
    // field, 3, so block 9 must start at ++column, 4, and ends on 7.
    EXPECT_TRUE(m_record.ReadCsvBlock9(read, ++column, csv));
    EXPECT_FALSE(csv.HasErrors());
    EXPECT_EQ(7, column);
    EXPECT_EQ(1u, read.m_CommentFlag) << "an imported condition sets the head flag";
    EXPECT_EQ(1u, read.m_Trigger.m_ConditionKind);
    EXPECT_EQ(2u, read.m_Trigger.m_SecondConditionKind);
    const uint32_t displayHandle = read.m_Trigger.m_ConditionNumbers[0];
    const uint32_t operationHandle = read.m_Trigger.m_ConditionNumbers[1];
    // These two stop the test before a zero handle is used to look up a condition below.
    ASSERT_NE(0u, displayHandle);
    ASSERT_NE(0u, operationHandle);
    EXPECT_NE(displayHandle, operationHandle);
    EXPECT_STREQ("D5", m_conditions.m_conditions[displayHandle].m_FirstConditionText);
    EXPECT_STREQ("D6", m_conditions.m_conditions[operationHandle].m_SecondConditionText)
        << "the operation condition does not replace the display condition";
}

TEST_F(PartCsvConditionBlocks, APartWithoutAnOperationConditionComesBackWithoutOne)
{
    PartsRecord written;
    CCsvFile csv;
    WriteRow([&](CCsvFile& out) { EXPECT_TRUE(m_record.WriteCsvBlock9(written, out)); }, csv);
    PartsRecord read;
    // A kind and a handle are put in beforehand, so the checks show that reading the block clears
    // them to 65 and 0 rather than leaving them alone.
    ConditionSettingFields::Operation(read.m_Trigger).type = 2;
    ConditionSettingFields::Operation(read.m_Trigger).handle = 9;
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock9(read, column, csv));
    EXPECT_EQ(65u, read.m_Trigger.m_SecondConditionKind);
    EXPECT_EQ(0u, read.m_Trigger.m_ConditionNumbers[1]);
    EXPECT_TRUE(m_conditions.m_conditions.empty());
}

TEST_F(PartCsvConditionBlocks, EachRefusedFieldIsOneErrorAtItsColumn)
{
    const struct
    {
        const char* name;
        std::string row;
        int column;
        int errorId;
    } cases[] = {
        {"wrong label", "T20099,T20191,T20077,", 0, 25012},
        {"unknown type", "T20073,Sometimes,T20077,", 1, 25016},
        {"type the part does not take", "T20073,T20195,T20077,5", 1, 25016},
        {"text for no condition", "T20073,T20191,T20077,D5", 3, 25017},
        {"condition the component refuses", "T20073,T20192,T20077,nonsense", 3, 25019},
    };
    for (const auto& c : cases)
    {
        CCsvFile csv;
        LoadRow(c.row, csv);
        PartsRecord read;
        int column = 0;
        EXPECT_FALSE(m_record.ReadCsvBlock8(read, column, csv)) << c.name;
        // ASSERT, because the next lines index the first error; a failure here also ends the loop
        // over the remaining cases.
        ASSERT_EQ(1u, csv.GetErrors().size()) << c.name;
        EXPECT_EQ(c.column, csv.GetErrors()[0].m_Column) << c.name;
        EXPECT_EQ(c.errorId, csv.GetErrors()[0].m_MessageId) << c.name;
    }
}

TEST_F(PartCsvConditionBlocks, AnExpressionAfterAPlainTypeStartsWithTheFirstSubKind)
{
    m_devices.Add(1, 0, 5, 255, "D5");
    CCsvFile csv;
    LoadRow("T20073,T20194,T20077,D5 1", csv);
    PartsRecord read;
    // The record starts with a plain kind and a mode word of 4. Reading the expression must set
    // kind 6 and put the mode back to 0, not carry the 4 over as a sub-kind.
    read.m_Trigger.m_ConditionKind = 1;
    read.m_Trigger.m_ModeWord = 4;
    int column = 0;
    EXPECT_TRUE(m_record.ReadCsvBlock8(read, column, csv));
    EXPECT_EQ(6u, read.m_Trigger.m_ConditionKind);
    EXPECT_EQ(0, read.m_Trigger.m_ModeWord);
}
} // namespace PartCsvConditionBlocksTests
