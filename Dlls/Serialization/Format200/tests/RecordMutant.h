// One seeded mutant of a part golden read by a fresh record of a format's table: 1 when it read, 0 when
// the read refused it with the archive's error. A record that read must not claim more bytes than the
// mutant holds.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "Format410/Records/CRecordFactory.h"

inline int ReadRecordMutant(const ser410::CRecordFactory& table, const FormatProfile* profile, int32_t typeCode,
                            const std::string& bytes, const std::string& label)
{
    std::unique_ptr<CFileRecord> record(table.CreateRecord(typeCode, 0));
    if (profile != nullptr)
        record->SetProfile(*profile);
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        error->Delete();
        return 0;
    }
    EXPECT_LE(record->GetRecordSize(), bytes.size()) << label << ": a size past the bytes read";
    return 1;
}
