/*
 * Copies five attributes of a Windows font description into a record and compares two such records
 * by them.
 */
#include "Controls/GridFontRecord.h"

// The record is allocated with new and handed over to the caller.
GridFontRecord* GridFontRecord::FromLogFont(const LOGFONTA& logFont)
{
    auto* pRecord = new GridFontRecord;
    pRecord->faceName = logFont.lfFaceName;
    pRecord->height = logFont.lfHeight;
    pRecord->weight = logFont.lfWeight;
    pRecord->italic = logFont.lfItalic;
    pRecord->charSet = logFont.lfCharSet;
    return pRecord;
}

// Heights must match in sign as well: 12 and -12 differ.
bool GridFontRecord::SameAs(const GridFontRecord& other) const
{
    return faceName.CompareNoCase(other.faceName) == 0 && height == other.height && weight == other.weight &&
           italic == other.italic && charSet == other.charSet;
}
