// One design row of a figure record: exported for an editor record to a file whose text the test
// reads, or given as text and imported into an editor record, with the first error the import gave.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "CCsvFile.h"
#include "Records/PartBases/CFileRecord.h"
#include "TempFolder.h"

namespace FigureCsvRows
{
inline std::string Export(CFileRecord& record, ScreenObjectRecord& editorRecord, TempFolder& folder)
{
    const std::string path = folder.File("design.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        EXPECT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(record.ExportCsvDesign(&editorRecord, 0, out, 1));
    }
    return TempFolder::Read(path);
}

struct Outcome
{
    bool accepted;
    int32_t errorId; // 0 without an error
};

inline Outcome Import(CFileRecord& record, ScreenObjectRecord& editorRecord, TempFolder& folder,
                      const std::string& line)
{
    CCsvFile in;
    in.SetSeparator(",");
    EXPECT_TRUE(in.OpenForRead(folder.Write("in.csv", line).c_str()));
    const bool accepted = record.ImportCsvDesign(&editorRecord, 0, in, 1) != FALSE;
    return {accepted, in.GetErrors().empty() ? 0 : in.GetErrors()[0].m_MessageId};
}
} // namespace FigureCsvRows
