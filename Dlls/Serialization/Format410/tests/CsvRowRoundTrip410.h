// One CSV row of a part record written to a CCsvFile and read back into another editor record: the
// text-table categories 0 (the general row), 1 (the texts) and 2 (the design row). The first error's
// message number comes back, 0 when the row read back without one. A row can also be had as its text,
// and read from a text, to compare what a record writes with what the record read from it writes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCsvFile.h"
#include "CsvRows.h"
#include "Format410/Records/CFileRecord.h"
#include "TempFolder.h"

namespace CsvRowRoundTrip410
{
enum Category
{
    kGeneralRow = 0,
    kTextsRow = 1,
    kDesignRow = 2,
};

inline UINT WriteAndRead(CFileRecord& record, ScreenObjectRecord& written, ScreenObjectRecord& read,
                         Category category)
{
    constexpr int kRow = 3;
    TempFolder folder;
    CCsvFile csv;
    CsvRows::Write(
        folder,
        [&](CCsvFile& out)
        {
            const BOOL done = category == kGeneralRow ? record.ExportCsvGeneral(&written, 0, out, kRow)
                              : category == kTextsRow ? record.ExportCsvTexts(&written, 0, out, kRow)
                                                      : record.ExportCsvDesign(&written, 0, out, kRow);
            EXPECT_TRUE(done) << category;
        },
        csv);
    const BOOL readBack = category == kGeneralRow ? record.ImportCsvGeneral(&read, 0, csv, kRow)
                          : category == kTextsRow ? record.ImportCsvTexts(&read, 0, csv, kRow)
                                                  : record.ImportCsvDesign(&read, 0, csv, kRow);
    if (csv.HasErrors())
        return csv.GetErrors().front().m_MessageId;
    EXPECT_TRUE(readBack) << category;
    return 0;
}
constexpr int kTextRow = 3;

inline BOOL Export(CFileRecord& record, ScreenObjectRecord& written, CCsvFile& out, Category category)
{
    return category == kGeneralRow ? record.ExportCsvGeneral(&written, 0, out, kTextRow)
           : category == kTextsRow ? record.ExportCsvTexts(&written, 0, out, kTextRow)
                                   : record.ExportCsvDesign(&written, 0, out, kTextRow);
}

// The row's text as the record writes it, without its line end.
inline std::string RowText(CFileRecord& record, ScreenObjectRecord& written, Category category)
{
    TempFolder folder;
    const std::string path = folder.File("row.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        EXPECT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(Export(record, written, out, category)) << category;
    }
    std::string text = TempFolder::Read(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The row's text read into the editor record; its first error, a default one (message -1) for none.
inline CCsvFileError ReadError(CFileRecord& record, ScreenObjectRecord& read, const std::string& row,
                               Category category)
{
    TempFolder folder;
    CCsvFile csv;
    CsvRows::Load(folder, row, csv);
    const BOOL done = category == kGeneralRow ? record.ImportCsvGeneral(&read, 0, csv, kTextRow)
                      : category == kTextsRow ? record.ImportCsvTexts(&read, 0, csv, kTextRow)
                                              : record.ImportCsvDesign(&read, 0, csv, kTextRow);
    EXPECT_EQ(!csv.HasErrors(), done != FALSE) << row;
    return csv.HasErrors() ? csv.GetErrors().front() : CCsvFileError();
}

// The row's text read into the editor record; the first error's message number, 0 for none.
inline UINT ReadText(CFileRecord& record, ScreenObjectRecord& read, const std::string& row, Category category)
{
    const CCsvFileError error = ReadError(record, read, row, category);
    return error.m_MessageId < 0 ? 0u : static_cast<UINT>(error.m_MessageId);
}

// The general, texts and design rows of the record, each read into a copy of the reading record (an
// object of the screen as the rows find it: by its name, with the settings that choose the cells),
// which must take it without an error and write the same row again.
template <class Editor>
std::vector<std::string> RowsReadBackAsWritten(CFileRecord& record, Editor& written, const Editor& reading)
{
    std::vector<std::string> rows;
    for (Category category : {kGeneralRow, kTextsRow, kDesignRow})
    {
        rows.push_back(RowText(record, written, category));
        Editor read(reading);
        EXPECT_EQ(0u, ReadText(record, read, rows.back(), category)) << rows.back();
        EXPECT_EQ(rows.back(), RowText(record, read, category)) << category;
    }
    return rows;
}

// The general row of an extended design part, the trigger kind's text between its two parts: the
// kinds its table refuses (3, 4, 5, 7) fail at the kind's cell with 25016, as a stored record would
// hold a kind it does not take; "no condition" (64), which the format stores and the part's own rows
// write for a record read with it, reads back and is written again.
template <class Editor>
void ExpectTriggerKindsOfTheTable(CFileRecord& record, const Editor& reading, const std::string& beforeKind,
                                  const std::string& afterKind)
{
    constexpr int kKindColumn = 8;
    const struct
    {
        const char* kindText;
        int32_t messageId; // -1: read back
    } cases[] = {{"T20404", -1}, {"T20190", 25016}, {"T20188", 25016}, {"T20189", 25016}, {"T20195", 25016}};
    for (const auto& c : cases)
    {
        const std::string row = beforeKind + c.kindText + afterKind;
        Editor read(reading);
        const CCsvFileError error = ReadError(record, read, row, kGeneralRow);
        EXPECT_EQ(c.messageId, error.m_MessageId) << c.kindText;
        if (c.messageId < 0)
        {
            EXPECT_EQ(64u, read.ConditionKind());
            EXPECT_EQ(row, RowText(record, read, kGeneralRow));
            continue;
        }
        EXPECT_EQ(0, error.m_Line) << c.kindText;
        EXPECT_EQ(kKindColumn, error.m_Column) << c.kindText;
    }
}

} // namespace CsvRowRoundTrip410
