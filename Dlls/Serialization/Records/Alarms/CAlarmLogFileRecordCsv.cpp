// The alarm log's general, text and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/PartBases/RecordColours.h"

using namespace AlarmLogFields;

namespace
{
constexpr int kCaptionColumns = CAlarmLogFileRecord::kEditorColumns;

// The cast is unchecked, so the caller must pass a record that really is an alarm log. The result
// refers to the caller's record and is no copy.
AlarmLogRecord& AsLog(ScreenObjectRecord& editorRecord)
{
    return static_cast<AlarmLogRecord&>(editorRecord);
}
} // namespace

BOOL CAlarmLogFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // The chain stops at the first step that fails, and the null test must stay first because
    // WriteCsvBlock1 gets the dereferenced record.
    return editorRecord != nullptr && WriteCsvRowNumber(csv, row) && WriteCsvBlock1(*editorRecord, csv) &&
           EndCsvRow(csv);
}

BOOL CAlarmLogFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    int column = 0;
    return editorRecord != nullptr && CheckCsvRowNumber(csv, row) &&
           ReadCsvBlock1(*editorRecord, ++column, csv) && EndCsvRowCheck(csv, column + 1, TRUE);
}

// The captions of columns 1 to 4: their text numbers, or their texts in the code page of the part's
// font.
BOOL CAlarmLogFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmLogRecord& log = AsLog(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(log, csv) || !WriteCsvBlock15(log, csv) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_COLUMN_CAPTIONS))
        return FALSE;
    // The choice holds for the whole row: either four numbers or four texts are written, never a
    // mixture.
    const bool byNumbers = AlarmPartFields::UseTextNumbers(log) == 1;
    for (int number = 1; number <= kCaptionColumns; ++number)
    {
        AlarmLogColumn& column = Column(log, number);
        if (byNumbers)
        {
            if (!csv.WriteULong(ColumnTextNumber(column)))
                return FALSE;
            continue;
        }
        // The code page is set anew for each caption because the system code page is restored
        // after each one. A result of 0 or below leaves the system code page in use.
        const int16_t codePage =
            static_cast<int16_t>(MessagePartSteps::FontCodePage(AlarmPartFields::FontNumber(log)));
        if (codePage > 0)
            csv.SetCodePage(codePage);
        const BOOL written = csv.WriteField(ColumnCaption(column));
        // This runs before the result is tested, so a failed write does not leave the font's code
        // page set for later fields.
        csv.UseSystemCodePage();
        if (!written)
            return FALSE;
    }
    return WriteCsvColour(csv, ColourNumberOf(LogColour(log, 1)), TXT_UI_SER_LABEL_TITLE_COLOUR) &&
           EndCsvRow(csv);
}

BOOL CAlarmLogFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmLogRecord& log = AsLog(*editorRecord);
    // The row is read into a copy, so a failure at any field returns FALSE with the editor's
    // record unchanged.
    AlarmLogRecord read(log);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !ReadCsvBlock15(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_COLUMN_CAPTIONS))
        return FALSE;
    // This is asked of the copy after the leading blocks were read into it, so the row's own
    // choice of text source decides how its captions are read.
    const bool byNumbers = AlarmPartFields::UseTextNumbers(read) == 1;
    for (int number = 1; number <= kCaptionColumns; ++number)
    {
        AlarmLogColumn& caption = Column(read, number);
        if (byNumbers)
        {
            uint32_t textNumber = 0;
            if (!csv.GetFieldULong(++column, textNumber, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            // The maximum itself is accepted. Since column was raised before the read, the error
            // names the field just read.
            if (textNumber > kCsvNumberMaximum)
            {
                csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_NUMBER_RANGE);
                return FALSE;
            }
            // Only the number is replaced here and only the caption in the other branch; the one
            // not in the row keeps its earlier value.
            ColumnTextNumber(caption) = textNumber;
            continue;
        }
        CString text;
        if (!ReadCsvText(csv, text, ++column))
            return FALSE;
        // Carriage returns go first, so a text with CR LF and one with bare LF give the same
        // caption.
        ColumnCaption(caption) = ExpandLineFeeds(RemoveCarriageReturns(text));
    }
    int colour = 0;
    if (!ReadCsvColour(csv, colour, ++column, TXT_UI_SER_LABEL_TITLE_COLOUR) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    LogColour(read, 1) = ColourValueOf(colour, LogColour(read, 1));
    // The whole record is taken over at once, after the check of the row's end has passed.
    log = read;
    return TRUE;
}

BOOL CAlarmLogFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmLogRecord& log = AsLog(*editorRecord);
    return AlarmPartSteps::WriteDesignRow(*this, log, LogColour(log, 6), csv, row);
}

BOOL CAlarmLogFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    AlarmLogRecord& log = AsLog(*editorRecord);
    AlarmLogRecord read(log);
    // LogColour refers into the record it is given, so colour 6 must come from the copy, as the
    // other fields do, to keep a half-read row out of the editor's record.
    if (!AlarmPartSteps::ReadDesignRow(*this, read, LogColour(read, 6), csv, row))
        return FALSE;
    log = read;
    return TRUE;
}
