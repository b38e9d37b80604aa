// The group marker of the part area of format 4.10 (type code 15, entry class 'd'): the 12-byte group
// header with the number of direct members, then the group's name. The stored bytes are those of the
// format-4.70 marker, which this class takes over. Its begin and end rows of every text table read
// back what they write: an unnamed group's row holds the plain begin (20057) or end (20058) text, a
// named one the name, ":" and the message text 464 or 465, in both directions.
#pragma once
#include "Format410/Records/CPartFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"

namespace ser410
{
class CPartGroupFileRecord : public ::CPartGroupFileRecord
{
public:
    // construction
    CPartGroupFileRecord() = default;
    CPartGroupFileRecord(const CPartGroupFileRecord& source) = default;

    // overridables: the three text tables of a group hold the same row; the document passes the
    // marker (2 begin, 3 end) in place of the unused value, and no editor record
    BOOL ExportCsvGeneral(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return WriteCsvRow(marker, csv, row);
    }
    BOOL ExportCsvTexts(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return WriteCsvRow(marker, csv, row);
    }
    BOOL ExportCsvDesign(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return WriteCsvRow(marker, csv, row);
    }
    BOOL ImportCsvGeneral(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return ReadCsvRow(marker, csv, row);
    }
    BOOL ImportCsvTexts(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return ReadCsvRow(marker, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord*, int marker, CCsvFile& csv, int row) override
    {
        return ReadCsvRow(marker, csv, row);
    }

    // The row of the group's begin (marker 2) or end (3): the row number, the name label and the
    // group's text; any other marker writes the row number alone. Answers 1.
    BOOL WriteCsvRow(int marker, CCsvFile& csv, int row);
    // The mirror: 25011 for another row number, 25010 for a missing cell, 25012 for another label,
    // 25013 for another group text, 25018 for a further cell (after the row number alone for any
    // other marker, as it is written).
    BOOL ReadCsvRow(int marker, CCsvFile& csv, int row);
    // The group's text of a marker, the same for both directions.
    CString GroupText(int marker) const;
};
} // namespace ser410
