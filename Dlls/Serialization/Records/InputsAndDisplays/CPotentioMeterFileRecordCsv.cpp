// The potentiometer's general and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace
{
// Passed to the address reader as the kind of address this column accepts.
constexpr int kValueAddressKind = 2;
} // namespace

// The chain stops at the first cell that fails, so a FALSE can leave a row partly written. The
// cell order must stay the same as in ImportCsvGeneral.
BOOL CPotentioMeterFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<PotentioMeterRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(meter, csv) && WriteCsvBlock7(csv, meter.AddressHandle()) &&
           WriteCsvBlock8(meter, csv) && EndCsvRow(csv);
}

BOOL CPotentioMeterFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<PotentioMeterRecord*>(editorRecord);
    // All cells are read into a copy, and the editor's record is replaced only after the end of
    // the row has been checked. A bad cell late in the row therefore leaves the potentiometer as
    // it was.
    PotentioMeterRecord read(meter);
    int column = 1;
    // The tests run from left to right and stop at the first failure, so each ++column takes
    // effect only after the cells before it were read.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock7(read.AddressHandle(), csv, ++column, kValueAddressKind) || !ReadCsvBlock8(read, ++column, csv) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    meter = read;
    return TRUE;
}

BOOL CPotentioMeterFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<PotentioMeterRecord*>(editorRecord);
    // The knob colour is written as a colour number, while the part colour is handed to its block
    // as the editor's value; the import treats the two in the same way.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(meter, csv) && WriteCsvPosition(meter, csv) &&
           WriteCsvBlock3(meter, csv) && WriteCsvBlock4(meter, csv) &&
           WriteCsvColour(csv, ColourNumberOf(meter.SecondColour()), TXT_UI_SER_LABEL_KNOB_COLOUR) &&
           WriteCsvBlock5(csv, meter.PartColour()) && EndCsvRow(csv);
}

BOOL CPotentioMeterFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<PotentioMeterRecord*>(editorRecord);
    PotentioMeterRecord read(meter);
    int column = 1;
    // The knob colour arrives as a number and waits here until the whole row has passed.
    int secondColour = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) || !ReadCsvPosition(read, ++column, csv) ||
        !ReadCsvBlock3(read, ++column, csv) || !ReadCsvBlock4(read, ++column, csv) ||
        !ReadCsvColour(csv, secondColour, ++column, TXT_UI_SER_LABEL_KNOB_COLOUR) ||
        !ReadCsvBlock5(csv, read.PartColour(), ++column) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Turns the number back into a colour value, the reverse of ColourNumberOf in the export, and
    // does so on the copy before it replaces the record.
    read.SecondColour() = ColourValueOf(secondColour, read.SecondColour());
    meter = read;
    return TRUE;
}
