// The bar graph's general, text and design rows of the screen's object sheets, with the range cells.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"

using namespace BarGraphEditorFields;

namespace
{
// The kind is handed to RegisterTagName with the cell's text: the bars, limits and range values
// use the first one, the extra address alone the second.
constexpr int kReadAddressKind = 6;
constexpr int kExtraAddressKind = 5;
constexpr uint32_t kNewBarDark = 0x000000, kNewBarLight = 0xFFFFFF;
constexpr uint32_t kNewBarPattern = 3;

// The cast has no run-time check, so the rows may be called with a bar graph's record only.
BarGraphRecord& AsBar(ScreenObjectRecord& editorRecord)
{
    return static_cast<BarGraphRecord&>(editorRecord);
}

// The values are matched to the struct by position, lower before upper in each pair, so a change
// in the order of its fields has to be repeated here.
NumericPartSteps::EditorLimits LimitsOf(BarGraphRecord& bar)
{
    return {LowerLimitEnabled(bar), UpperLimitEnabled(bar),         LimitsFromAddresses(bar),
            LowerLimitAddress(bar), UpperLimitAddress(bar),         LowerLimit(bar),
            UpperLimit(bar),        static_cast<int>(DataType(bar))};
}

// Reports at the line being read and returns FALSE, so that a caller can leave with the error in
// one statement.
BOOL Refuse(CCsvFile& csv, int column, UINT errorId)
{
    csv.AddError(csv.GetLineIndex(), column, errorId);
    return FALSE;
}

// Only used for address cells beyond the bars the object already has; an existing bar keeps its
// own colours and pattern.
BarGraphBarEntry NewBar(uint32_t handle)
{
    BarGraphBarEntry bar;
    BarAddress(bar) = handle;
    BarColour(bar, 1) = kNewBarDark;
    BarColour(bar, 2) = kNewBarLight;
    BarColour(bar, 3) = kNewBarLight;
    BarColour(bar, 4) = kNewBarDark;
    BarPattern(bar) = kNewBarPattern;
    return bar;
}

// The two arrays run in parallel, and ImportRangeCells also counts on this order when it takes
// values[0] as the base value, values[1] as the minimum and values[2] as the maximum.
const UINT kRangeLabels[] = {TXT_UI_SER_LABEL_BASE_VALUE, TXT_UI_SER_LABEL_MINIMUM, TXT_UI_SER_LABEL_MAXIMUM};
const RangeValue kRangeOrder[] = {kBase, kMinimum, kMaximum};
} // namespace

// The cells and their order must stay those ImportCsvGeneral reads. The number of bars is not
// written: the import finds the end of the list at the first cell that gives no address.
BOOL CBarGraphFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    BarGraphRecord& bar = AsBar(*editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(bar, csv) ||
        (RowHoldsConditionAndRange() && !WriteCsvBlock8(bar, csv)) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_SECTOR_ADDRESSES))
        return FALSE;
    for (int i = 0; i < bar.m_Bars.GetSize(); ++i)
        if (!csv.WriteField(GetAddressText(BarAddress(bar.m_Bars[i]))))
            return FALSE;
    if (!WriteCsvBlock14(LimitsOf(bar), csv))
        return FALSE;
    // The cell is there only while the option is 1. The option has no cell of its own here, and
    // the import tests it in the object it reads into, so both objects must agree on it.
    if (ExtraAddressEnabled(bar) == 1 && !WriteCsvBlock6(csv, ExtraAddress(bar), TXT_UI_SER_LABEL_ADDRESS_12))
        return FALSE;
    return (!RowHoldsConditionAndRange() || ExportRangeCells(bar, csv)) && EndCsvRow(csv);
}

// Up to ten address cells replace the bars' addresses in order; a new bar takes the default colours
// and pattern, and bars beyond the cells read go. The first cell that is no address ends the list
// and is read by the next block.
BOOL CBarGraphFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    BarGraphRecord& bar = AsBar(*editorRecord);
    // All cells are read into a copy that replaces the object in the last step, so a row refused
    // halfway leaves the object as it was.
    BarGraphRecord read(bar);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        (RowHoldsConditionAndRange() && !ReadCsvBlock8(read, ++column, csv)) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_SECTOR_ADDRESSES))
        return FALSE;
    int bars = 0;
    CString text;
    // The cell after the current one is looked at first, and the column moves only once it proves
    // to be an address. With the label at column 5, addresses at 6 and 7 and another label at 8,
    // the loop ends with two bars and column 7, and the limits start at 8.
    while (bars < static_cast<int>(kMostBars) && csv.GetFieldText(column + 1, text, 0))
    {
        // An empty cell counts as no address without being registered, so it ends the list too.
        const uint32_t handle = text.IsEmpty() ? 0 : RegisterTagName(text, kReadAddressKind);
        if (handle == 0)
            break;
        ++column;
        if (bars < read.m_Bars.GetSize())
            BarAddress(read.m_Bars[bars]) = handle;
        else
            read.m_Bars.Add(NewBar(handle));
        ++bars;
    }
    // An object with four bars and two address cells keeps its first two bars, with their colours;
    // no address cell at all leaves no bars.
    read.m_Bars.SetSize(bars);
    NumericPartSteps::EditorLimits limits = LimitsOf(read);
    if (!ReadCsvBlock14(limits, ++column, csv, kReadAddressKind))
        return FALSE;
    // The limits were read into a separate struct, so the two numbers have to be put into the copy
    // before it replaces the object.
    SetLowerLimit(read, limits.lower);
    SetUpperLimit(read, limits.upper);
    if (ExtraAddressEnabled(read) == 1 &&
        !ReadCsvBlock6(ExtraAddress(read), csv, ++column, kExtraAddressKind, TXT_UI_SER_LABEL_ADDRESS_12))
        return FALSE;
    if ((RowHoldsConditionAndRange() && !ImportRangeCells(read, ++column, csv)) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    bar = read;
    return TRUE;
}

// The one range source decides for all three values, not the separate flag of each value.
BOOL CBarGraphFileRecord::ExportRangeCells(BarGraphRecord& bar, CCsvFile& csv)
{
    const bool fromAddresses = RangeFromAddresses(bar) == 1;
    for (int i = 0; i < 3; ++i)
    {
        const BOOL written =
            fromAddresses
                ? csv.WriteLabeledText(kRangeLabels[i], GetAddressText(RangeAddress(bar, kRangeOrder[i])))
                : csv.WriteLabeledDouble(kRangeLabels[i], RangeConstant(bar, kRangeOrder[i]));
        if (!written)
            return FALSE;
    }
    return TRUE;
}

// Three labelled cells from the column on, the column left at the last.
BOOL CBarGraphFileRecord::ImportRangeCells(BarGraphRecord& bar, int& column, CCsvFile& csv)
{
    // The object, not the row, says whether addresses or numbers are expected.
    const bool fromAddresses = RangeFromAddresses(bar) == 1;
    double values[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        // The caller has already moved to the first label. Entered at column 20, the labels are at
        // 20, 22 and 24, the values at 21, 23 and 25, and the caller then checks for the end of
        // the row at 26.
        if (i > 0)
            ++column;
        if (!CheckCsvLabel(csv, column, kRangeLabels[i]))
            return FALSE;
        ++column;
        if (fromAddresses)
        {
            CString text;
            if (!csv.GetFieldText(column, text, TXT_MSG_SER_UNREADABLE))
                return FALSE;
            const uint32_t handle = RegisterTagName(text, kReadAddressKind);
            if (handle == 0)
                return Refuse(csv, column, TXT_MSG_SER_ADDRESS);
            // An address goes into the record at once, even if a later cell is refused; the caller
            // passes its working copy for that reason.
            RangeAddress(bar, kRangeOrder[i]) = handle;
            continue;
        }
        if (!csv.GetFieldCheckedDouble(column, values[i], TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (!CheckValueRange(static_cast<int>(DataType(bar)), values[i]))
            return Refuse(csv, column,
                          kRangeOrder[i] == kMaximum ? TXT_MSG_SER_SECOND_LIMIT_RANGE
                                                     : TXT_MSG_SER_FIRST_LIMIT_RANGE);
    }
    if (fromAddresses)
        return TRUE;
    // The numbers are compared only when all three are known, and none is set before both checks
    // pass. Equal bounds are allowed: minimum 5 and maximum 5 take the base value 5 only. A
    // refusal here names the column of the last cell.
    const double base = values[0], minimum = values[1], maximum = values[2];
    if (maximum < minimum)
        return Refuse(csv, column, TXT_MSG_SER_LIMITS_REVERSED);
    if (base < minimum || base > maximum)
        return Refuse(csv, column, TXT_MSG_SER_BASE_OUTSIDE_RANGE);
    for (int i = 0; i < 3; ++i)
        SetRangeConstant(bar, kRangeOrder[i], values[i]);
    return TRUE;
}

BOOL CBarGraphFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    BarGraphRecord& bar = AsBar(*editorRecord);
    const bool byNumbers = UseTextNumbers(bar) == 1;
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(bar, csv) ||
        !csv.WriteLabeledText(TXT_UI_SER_LABEL_TEXT_SOURCE, GetTwoStateText(byNumbers ? 1 : 0)))
        return FALSE;
    // The direction selects the scale group that holds the caption. Without a group the row ends
    // after the text source.
    DataLimitBlock* group = ScaleGroup(bar, Direction(bar));
    if (group != nullptr && ScaleTextEnabled(*group) == 1)
    {
        if (byNumbers)
        {
            // The font cell stays in the row, but empty, so the caption keeps its column in both
            // cases; the import refuses a font next to a text number.
            if (!csv.WriteLabeledText(TXT_UI_SER_LABEL_FONT_LIST, "") ||
                !csv.WriteLabeledULong(TXT_UI_SER_LABEL_SCALE_CAPTION, ScaleTextNumber(*group)))
                return FALSE;
        }
        else
        {
            if (!csv.WriteLabeledText(TXT_UI_SER_LABEL_FONT_LIST, GetListedCodeText(ScaleFont(*group))) ||
                !csv.WriteTextIdField(TXT_UI_SER_LABEL_SCALE_CAPTION))
                return FALSE;
            // The caption is written in the code page of its own font. The system code page is set
            // again before the result is tested, so that a failed write does not leave the file in
            // the font's code page.
            const int16_t codePage = static_cast<int16_t>(MessagePartSteps::FontCodePage(ScaleFont(*group)));
            if (codePage > 0)
                csv.SetCodePage(codePage);
            const BOOL written = csv.WriteField(ScaleText(*group));
            csv.UseSystemCodePage();
            if (!written)
                return FALSE;
        }
    }
    // The colour depends on the group alone, so it is written even when the caption is switched
    // off.
    if (group != nullptr &&
        !WriteCsvColour(csv, ColourNumberOf(ScaleTextColour(*group)), TXT_UI_SER_LABEL_SCALE_CAPTION_COLOUR))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CBarGraphFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    BarGraphRecord& bar = AsBar(*editorRecord);
    BarGraphRecord read(bar);
    int column = 0;
    CString sourceText;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_TEXT_SOURCE) ||
        !csv.GetFieldText(++column, sourceText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int source = ParseTwoStateText(sourceText);
    if (source != 0 && source != 1)
        return Refuse(csv, column, TXT_MSG_SER_TEXT_SOURCE);
    // The source goes into the copy only after it proved to be 0 or 1, and it then decides how the
    // font and caption cells are read.
    UseTextNumbers(read) = static_cast<uint32_t>(source);
    DataLimitBlock* group = ScaleGroup(read, Direction(read));
    // Whether caption cells are expected follows from the object's own caption flag, as in the
    // export.
    if (group != nullptr && ScaleTextEnabled(*group) == 1)
    {
        CString fontText;
        if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FONT_LIST_READ) ||
            !csv.GetFieldText(++column, fontText, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (source == 1 && !fontText.IsEmpty())
            return Refuse(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
        if (source == 0)
        {
            // Only a negative result means an unlisted font; 0 is a valid one.
            const int font = FindListedCodeText(fontText);
            if (font < 0)
                return Refuse(csv, column, TXT_MSG_SER_FONT_LIST);
            ScaleFont(*group) = font;
        }
        if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_SCALE_CAPTION))
            return FALSE;
        if (source == 1)
        {
            if (!ReadCsvNumber(csv, ScaleTextNumber(*group), ++column))
                return FALSE;
        }
        else
        {
            CString text;
            if (!ReadCsvText(csv, text, ++column))
                return FALSE;
            ScaleText(*group) = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
    }
    if (group != nullptr)
    {
        int colour = 0;
        if (!ReadCsvColour(csv, colour, ++column, TXT_UI_SER_LABEL_SCALE_CAPTION_COLOUR))
            return FALSE;
        ScaleTextColour(*group) = ColourValueOf(colour, ScaleTextColour(*group));
    }
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The object changes only here, after the end of the row has been checked.
    bar = read;
    return TRUE;
}

BOOL CBarGraphFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && WriteCsvDesignRow(*editorRecord, csv, row);
}

// No working copy is made here, unlike in the other two imports: the row is read straight into the
// editor's record.
BOOL CBarGraphFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ReadCsvDesignRow(*editorRecord, csv, row);
}
