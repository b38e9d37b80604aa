// Damaged CSV rows of the operation, message and group kinds of format 4.10: each row as the record
// writes it, one cell replaced by a text no cell of its kind takes; the import answers 0 with its 250xx
// error, and a row that still reads back is one whose cell takes any text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCsvFile.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "CsvRows.h"
#include "DeviceManagerDouble.h"
#include "Format410/Records/CRecordFactory.h"
#include "Parts410.h"
#include "RecordingWindow.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace CsvBadRows410Tests
{
// The cells of a row as the CSV file holds them.
std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells(1);
    for (char c : row)
    {
        if (c == ',')
            cells.emplace_back();
        else if (c != '\r' && c != '\n')
            cells.back() += c;
    }
    return cells;
}

std::string Joined(const std::vector<std::string>& cells)
{
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i)
        row += (i ? "," : "") + cells[i];
    return row;
}

class CsvBadRows410 : public ::testing::Test
{
protected:
    CsvBadRows410()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_destination = m_devices.Add(1, 0, 300, 255, "D300");
        // the script manager knows every script
        m_scripts.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_SCRIPT_GET_SCRIPT; });
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    }

    // The row of the category the record writes for its part.
    std::string Written(CFileRecord& record, FigureRecord& part, int category)
    {
        CCsvFile csv;
        CsvRows::Write(
            m_folder,
            [&](CCsvFile& out)
            {
                const BOOL done = category == 0 ? record.ExportCsvGeneral(&part, 0, out, kRow)
                                  : category == 1 ? record.ExportCsvTexts(&part, 0, out, kRow)
                                                  : record.ExportCsvDesign(&part, 0, out, kRow);
                EXPECT_TRUE(done);
            },
            csv);
        return TempFolder::Read(m_folder.File("row.csv"));
    }

    // The row read into the part: 0 when it read back, else its first error.
    UINT Read(CFileRecord& record, FigureRecord& part, int category, const std::string& row)
    {
        CCsvFile csv;
        CsvRows::Load(m_folder, row, csv);
        const BOOL read = category == 0 ? record.ImportCsvGeneral(&part, 0, csv, kRow)
                          : category == 1 ? record.ImportCsvTexts(&part, 0, csv, kRow)
                                          : record.ImportCsvDesign(&part, 0, csv, kRow);
        if (csv.HasErrors())
        {
            EXPECT_FALSE(read) << row;
            return csv.GetErrors().front().m_MessageId;
        }
        EXPECT_TRUE(read) << row;
        return 0;
    }

    static constexpr int kRow = 3;
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_scripts;
    TempFolder m_folder;
    uint32_t m_destination = 0;
};

// Every cell but the row number, in turn, replaced by a text of no kind: the row reads back or fails
// with a 250xx error, never both, never with another number.
TEST_F(CsvBadRows410, EachCellOfEveryRowReplacedReadsBackOrFailsWithItsError)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    int failed = 0;
    for (int32_t typeCode : {502, 522, 503, 523, 504, 537, 526, 530, 538, 531, 524, 511, 512, 509, 534, 535, 536})
        for (int category : {0, 1, 2})
        {
            std::string stored;
            std::unique_ptr<FigureRecord> part = parts410::NewPart(typeCode, m_destination, stored);
            std::unique_ptr<CFileRecord> record(factory.CreateRecord(typeCode, 0));
            const std::vector<std::string> cells = Cells(Written(*record, *part, category));
            for (size_t i = 1; i < cells.size(); ++i)
            {
                std::vector<std::string> damaged = cells;
                damaged[i] = "??";
                std::unique_ptr<FigureRecord> read = parts410::NewPart(typeCode, m_destination, stored);
                const UINT error = Read(*record, *read, category, Joined(damaged));
                if (error != 0)
                    ++failed;
                EXPECT_TRUE(error == 0 || (error >= 25000 && error < 25100))
                    << typeCode << " row " << category << " cell " << i << ": " << error;
            }
        }
    EXPECT_GT(failed, 0);
}

// The cells the bad-input list names: an unknown operation, a screen number that is no number, a
// message count other than the part's and a colour text the project does not know.
TEST_F(CsvBadRows410, AnUnknownOperationScreenNumberMessageCountOrColourFailsTheRow)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    struct Case
    {
        int32_t typeCode;
        int category;
        size_t cell;
        const char* text;
    };
    const Case cases[] = {
        {502, 0, 11, "T99999"}, // the word operation's kind
        {522, 0, 11, "T99999"},
        {503, 0, 6, "x12"}, // the target screen
        {523, 0, 6, "x2"},
        {512, 1, 10, "1"},   // two messages in the part, one in the row
        {512, 1, 12, "999"}, // the first message's colour A
    };
    for (const Case& c : cases)
    {
        std::string stored;
        std::unique_ptr<FigureRecord> part = parts410::NewPart(c.typeCode, m_destination, stored);
        std::unique_ptr<CFileRecord> record(factory.CreateRecord(c.typeCode, 0));
        std::vector<std::string> cells = Cells(Written(*record, *part, c.category));
        ASSERT_LT(c.cell, cells.size()) << c.typeCode;
        cells[c.cell] = c.text;
        std::unique_ptr<FigureRecord> read = parts410::NewPart(c.typeCode, m_destination, stored);
        const UINT error = Read(*record, *read, c.category, Joined(cells));
        EXPECT_GE(error, 25000u) << c.typeCode << " cell " << c.cell;
        EXPECT_LT(error, 25100u) << c.typeCode << " cell " << c.cell;
    }
}

// A group's general row with the item rows of its actions reads back into the same actions; an item
// row whose script number is no number fails the import with its error.
TEST_F(CsvBadRows410, AGroupsRowsWithTheItemRowsOfItsActionsReadBackAndADamagedItemRowFails)
{
    const ser410::CRecordFactory& factory = ser410::CRecordFactory::Format410();
    for (int32_t typeCode : {parts410::kMultiButton, parts410::kMultiFunction})
    {
        std::string stored;
        std::unique_ptr<FigureRecord> part = parts410::NewGroup(typeCode, stored);
        std::unique_ptr<CFileRecord> record(factory.CreateRecord(typeCode, 0));
        auto* group = dynamic_cast<IMemberGroup*>(record.get());
        ASSERT_NE(nullptr, group);
        ASSERT_TRUE(group->CreateMembersFor(*part));
        record->FromEditorObject(*part);
        const std::string rows = Written(*record, *part, 0);
        // after the general row one item row an action, each opened by the item label
        size_t items = 0;
        for (size_t at = rows.find("\nT5450,"); at != std::string::npos; at = rows.find("\nT5450,", at + 1))
            ++items;
        EXPECT_EQ(2u, items) << rows;

        std::unique_ptr<FigureRecord> read = parts410::NewGroup(typeCode, stored);
        SubOperationList& actions = typeCode == parts410::kMultiButton
                                        ? static_cast<MultiButtonRecord&>(*read).m_SubOperations
                                        : static_cast<MultiFunctionCommandRecord&>(*read).m_SubOperations;
        actions.GetAt(1)->m_ScriptNumber = 1;
        ASSERT_EQ(0u, Read(*record, *read, 0, rows)) << rows;
        EXPECT_EQ(8, actions.GetAt(1)->m_ScriptNumber);

        // the last row is the script action's: its last cell the script number
        std::string damaged = rows.substr(0, rows.find_last_not_of("\r\n") + 1);
        damaged = damaged.substr(0, damaged.rfind(',') + 1) + "x";
        EXPECT_NE(0u, Read(*record, *read, 0, damaged)) << damaged;
    }
}
} // namespace CsvBadRows410Tests
