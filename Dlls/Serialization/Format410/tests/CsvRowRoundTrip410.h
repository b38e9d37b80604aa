// One CSV row of a part record written to a CCsvFile and read back into another editor record: the
// text-table categories 0 (the general row), 1 (the texts) and 2 (the design row). The first error's
// message number comes back, 0 when the row read back without one.
#pragma once
#include <gtest/gtest.h>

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
} // namespace CsvRowRoundTrip410
