// CSV block 3 (the design by its name and the first colour set) and the design row of the numeric and
// character parts (CSV mode 2): name and kind, place and size, the design and the plate colour.
#include "CCsvFile.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/CPartFileRecord.h"
#include "Records/RecordColours.h"
#include "Records/RecordTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

BOOL CPartFileRecord::WriteCsvBlock3(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    CString designName;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_TITLE, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&designName));
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_DESIGN, designName) &&
           WriteCsvColour(csv, ColourNumberOf(part.m_Colour1), TXT_UI_SER_LABEL_FIRST_SET_COLOUR_1) &&
           WriteCsvColour(csv, ColourNumberOf(part.PartAppearanceRecord::m_field4[0]),
                          TXT_UI_SER_LABEL_FIRST_SET_COLOUR_2) &&
           csv.WriteLabeledText(TXT_UI_SER_LABEL_FIRST_SET_PATTERN,
                                GetPatternText(static_cast<int>(part.PartAppearanceRecord::m_field4[1])));
}

// Values go into the part as they are read: a row refused at the pattern has already changed both
// colours. On success column is left on the pattern's field, from which the caller counts on.
BOOL CPartFileRecord::ReadCsvBlock3(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    CString designName;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_DESIGN) ||
        !csv.GetFieldText(++column, designName, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Only the answer 1 counts as resolved. column still stands on the name, so the refusal points
    // at that field.
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_RESOLVE_DESIGN_NAME, reinterpret_cast<WPARAM>(&part),
                   reinterpret_cast<LPARAM>(&designName)) != 1)
        return RefuseField(csv, column, TXT_MSG_SER_DESIGN_NAME);
    int colour1 = 0;
    if (!ReadCsvColour(csv, colour1, ++column, TXT_UI_SER_LABEL_FIRST_SET_COLOUR_1))
        return FALSE;
    // The file names a colour by number while the part holds a colour value; the part's present
    // value is handed in along with the number.
    part.m_Colour1 = ColourValueOf(colour1, part.m_Colour1);
    int colour2 = 0;
    if (!ReadCsvColour(csv, colour2, ++column, TXT_UI_SER_LABEL_FIRST_SET_COLOUR_2))
        return FALSE;
    part.PartAppearanceRecord::m_field4[0] = ColourValueOf(colour2, part.PartAppearanceRecord::m_field4[0]);
    CString patternText;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FIRST_SET_PATTERN) ||
        !csv.GetFieldText(++column, patternText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Negative means the text names no known pattern; 0 is a valid code and is accepted.
    const int pattern = FindPatternCode(patternText);
    if (pattern < 0)
        return RefuseField(csv, column, TXT_MSG_SER_PATTERN);
    // Stored as the bare code, with no conversion, because WriteCsvBlock3 passes this field
    // straight to GetPatternText.
    part.PartAppearanceRecord::m_field4[1] = static_cast<uint32_t>(pattern);
    return TRUE;
}

// The chain stops at the first write that fails, and the row is then left without its end. The
// block order is the file's column order, and ReadCsvDesignRow must follow it.
BOOL CPartFileRecord::WriteCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(part, csv) && WriteCsvPosition(part, csv) &&
           WriteCsvBlock3(part, csv) && WriteCsvBlock5(csv, part.m_Colour3) && EndCsvRow(csv);
}

BOOL CPartFileRecord::ReadCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    // Starts at 0 because ++column comes before the first block too, which so begins at column 1.
    // The && chain runs left to right, so a block sees the column where the previous one stopped.
    int column = 0;
    return CheckCsvRowNumber(csv, row) && ReadCsvBlock1(part, ++column, csv) &&
           ReadCsvPosition(part, ++column, csv) && ReadCsvBlock3(part, ++column, csv) &&
           ReadCsvBlock5(csv, part.m_Colour3, ++column) && EndCsvRowCheck(csv, column + 1, TRUE);
}
