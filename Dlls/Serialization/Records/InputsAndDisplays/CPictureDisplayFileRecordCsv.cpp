// The picture display's general and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CPictureDisplayFileRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace
{
// Indexed like ExtraAddress, so the order must stay first pair, then second pair.
const UINT kPairLabels[4] = {TXT_UI_SER_LABEL_PAIR1_FIRST, TXT_UI_SER_LABEL_PAIR1_SECOND,
                             TXT_UI_SER_LABEL_PAIR2_FIRST, TXT_UI_SER_LABEL_PAIR2_SECOND};

// Records the error at the current line and returns FALSE, so a caller can refuse the row in one
// statement.
BOOL Refuse(CCsvFile& csv, int column, int errorId)
{
    csv.AddError(csv.GetLineIndex(), column, errorId);
    return FALSE;
}

// Addresses 0 and 1 belong to the first pair, 2 and 3 to the second.
bool PairInUse(PictureDisplayRecord& display, int address)
{
    return (address < 2 ? display.FirstPairFlag() : display.SecondPairFlag()) == 1;
}
} // namespace

// Cells go out in the order ImportCsvGeneral reads them, so the two must change together. A pair
// that is not in use writes no cells at all, rather than empty ones.
BOOL CPictureDisplayFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<PictureDisplayRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(display, csv) ||
        !WriteCsvBlock13(csv, display.m_ReferenceHandle) ||
        (RowReading().conditionCells && !WriteCsvBlock8(display, csv)))
        return FALSE;
    for (int i = 0; i < 4; ++i)
        if (PairInUse(display, i) && !WriteCsvBlock6(csv, display.ExtraAddress(i), kPairLabels[i]))
            return FALSE;
    return EndCsvRow(csv);
}

BOOL CPictureDisplayFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<PictureDisplayRecord*>(editorRecord);
    // The row is read into a copy that replaces the editor's record after the row end has passed,
    // so a refused row leaves the record as it was.
    PictureDisplayRecord read(display);
    const int addressKind = RowReading().addressKind;
    int column = 1;
    // The column moves on just before each further block. Where the format has no condition cells,
    // the short circuit skips that step too, and the pair cells follow the switching address
    // directly.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock13(read.m_ReferenceHandle, csv, ++column, addressKind) ||
        (RowReading().conditionCells && !ReadCsvBlock8(read, ++column, csv)))
        return FALSE;
    // The pair flags are tested on the copy, not on the editor's record, so they are taken as they
    // stand after the cells before them.
    for (int i = 0; i < 4; ++i)
        if (PairInUse(read, i) && !ReadCsvBlock6(read.ExtraAddress(i), csv, ++column, addressKind, kPairLabels[i]))
            return FALSE;
    // Here column still names the last block read, so the row end is looked for one further on.
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    display = read;
    return TRUE;
}

BOOL CPictureDisplayFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<PictureDisplayRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(display, csv) || !WriteCsvPosition(display, csv) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_PICTURES))
        return FALSE;
    for (int i = 0; i < display.m_PictureNumbers.GetSize(); ++i)
        if (!csv.WriteField(PictureNameOf(display.m_PictureNumbers[i])))
            return FALSE;
    return EndCsvRow(csv);
}

// The names run to the first empty field; data after it, or in switching mode 0 a name beyond the
// pictures that mode shows, refuses the row rather than dropping names unseen. A format that reads
// only the pictures mode 0 shows stops after them and ignores the rest of the row.
BOOL CPictureDisplayFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& display = *static_cast<PictureDisplayRecord*>(editorRecord);
    PictureDisplayRecord read(display);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_PICTURES))
        return FALSE;
    // The copy starts with the editor's pictures; without this the names in the row would be added
    // after them.
    read.m_PictureNumbers.RemoveAll();
    const int fields = csv.GetFieldCount();
    const bool readsOnlyTheShown = RowReading().readsOnlyTheShownPictures;
    while (++column < fields)
    {
        // Worked out before the cell is read: in mode 0 it turns true at the cell after the
        // sixteenth name, so sixteen names are accepted. In other modes it stays false.
        const bool allShown = read.SwitchingMode() == 0 &&
                              static_cast<size_t>(read.m_PictureNumbers.GetSize()) == kMostPicturesOfModeZero;
        if (allShown && readsOnlyTheShown)
            break;
        CString name;
        if (!csv.GetFieldText(column, name, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        // An empty cell ends the list. With a name, an empty cell and another name, the row is
        // refused at the column of that last name.
        if (name.IsEmpty())
        {
            // checked here, the row is left by the one row end below
            if (csv.HasDataFromColumn(column + 1))
                return Refuse(csv, csv.FirstDataColumn(column + 1), TXT_MSG_SER_EXTRA_DATA);
            break;
        }
        // Tested after the empty cell, so a row with exactly sixteen names and an empty cell
        // behind them still passes.
        if (allShown)
            return Refuse(csv, column, TXT_MSG_SER_EXTRA_DATA);
        uint32_t number = 0;
        if (!FindPictureByName(name, number))
            return Refuse(csv, column, TXT_MSG_SER_PICTURE_NAME);
        read.m_PictureNumbers.Add(number);
    }
    // Unlike in the general row, column already stands on the first cell not taken as a name, or
    // at the field count, so nothing is added.
    if (!EndCsvRowCheck(csv, column, FALSE))
        return FALSE;
    display = read;
    return TRUE;
}
