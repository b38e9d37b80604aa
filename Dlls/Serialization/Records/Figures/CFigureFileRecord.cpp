/*
 * Holds what the drawing figures share beyond their stored block: the placement in an objects
 * file, the scaling of a coordinate pair, the screen limit test and the figure columns of the
 * design sheet. The write and read methods for the sheet mirror each other column by column, label
 * first and value second. Values travel as interface texts or colour numbers and are turned back
 * into editor codes on reading. A reader changes the editor record only after its last check has
 * passed.
 */
#include "Records/Figures/CFigureFileRecord.h"

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format470/CsvTextIds.h"
#include "Format470/RecordTextTables.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The code whose text equals the field exactly; -1 for none (an empty text matches no row).
int CodeOfText(const CodeTextTable& table, const CString& text)
{
    for (size_t i = 0; i < table.count; ++i)
    {
        if (!text.IsEmpty() && IsRecordText(table.entries[i].textId, text))
            return table.entries[i].code;
    }
    return -1;
}

} // namespace

CFigureFileRecord& CFigureFileRecord::AssignFigure(const CFigureFileRecord& other)
{
    // The placement is not carried over, so a copy-constructed record starts with context 0 and
    // needs its own SetPlacement call before it can work relative to an origin.
    Assign(other);
    return *this;
}

void CFigureFileRecord::StoreScaledPair(int32_t x, int32_t y, int16_t& storedX, int16_t& storedY)
{
    // Both coordinates go to the project manager in one message as 32-bit values; the cut to 16
    // bits comes only after scaling, so the scaled result is what has to fit.
    int32_t pair[2] = {x, y};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(pair));
    storedX = static_cast<int16_t>(pair[0]);
    storedY = static_cast<int16_t>(pair[1]);
}

BOOL CFigureFileRecord::CountIfOutsideScreen(CCrossRefRegistry& registry, int32_t x, int32_t y)
{
    return CheckTagRefLimits({x, y}, registry.m_ScreenSummary) ? TRUE : FALSE;
}

void CFigureFileRecord::SetPlacement(int32_t context, int32_t originX, int32_t originY)
{
    // This has to be called before the conversions, because they ask IsRelativeToOrigin while they
    // run. Only context 12 makes them treat points as relative to the origin.
    m_PlacementContext = context;
    m_OriginX = originX;
    m_OriginY = originY;
}

// The same kind text is written under two labels, and ReadCsvFigureKind insists on both copies.
BOOL CFigureFileRecord::WriteCsvFigureKind(const ScreenObjectRecord&, CCsvFile& csv)
{
    CString spare;
    const CString& kind = UiTextIn(GetKindTextId(), spare);
    csv.WriteLabeledText(TXT_UI_SER_LABEL_FIGURE_KIND, kind);
    csv.WriteLabeledText(TXT_UI_SER_LABEL_FIGURE_KIND_AGAIN, kind);
    return TRUE;
}

BOOL CFigureFileRecord::WriteCsvLineStyle(const ColouredFigureRecord& editorRecord, CCsvFile& csv)
{
    CString spare;
    csv.WriteLabeledText(TXT_UI_SER_LABEL_LINE_WIDTH,
                         UiTextIn(kLineWidthTexts.TextIdOf(editorRecord.m_LineWidth), spare));
    csv.WriteLabeledText(TXT_UI_SER_LABEL_LINE_STYLE,
                         UiTextIn(kLineStyleTexts.TextIdOf(editorRecord.m_LineStyle), spare));
    return TRUE;
}

BOOL CFigureFileRecord::WriteCsvFigureColours(const ColouredFigureRecord& editorRecord, CCsvFile& csv)
{
    CString spare;
    // The editor holds colour values, the sheet holds colour numbers, so both colours are
    // converted here. The pattern comes last, as ReadCsvFigureColours expects.
    return WriteCsvColour(csv, ColourNumberOf(editorRecord.m_LineColour), TXT_UI_SER_LABEL_FIGURE_COLOUR) &&
           WriteCsvColour(csv, ColourNumberOf(editorRecord.m_SecondColour),
                          TXT_UI_SER_LABEL_FIGURE_SECOND_COLOUR) &&
           csv.WriteLabeledText(TXT_UI_SER_LABEL_FIGURE_PATTERN,
                                UiTextIn(kPatternTexts.TextIdOf(editorRecord.m_FillPattern), spare));
}

BOOL CFigureFileRecord::ReadCsvFigureKind(int, int& column, CCsvFile& csv)
{
    CString spare;
    const CString& kind = UiTextIn(GetKindTextId(), spare);
    // Column enters on the first label and leaves on the last value. Entering with 1, the checks
    // cover fields 1 to 4 and leave 4, so the next group of columns starts at 5. The text compared
    // is that of the record's own kind, which makes a row of another figure kind fail here.
    return CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_FIGURE_KIND) &&
           csv.CheckFieldText(++column, kind, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_FIGURE_KIND) &&
           csv.CheckFieldTextId(++column, TXT_UI_SER_LABEL_FIGURE_KIND_AGAIN, TXT_MSG_SER_UNREADABLE,
                                TXT_MSG_SER_LABEL) &&
           csv.CheckFieldText(++column, kind, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_FIGURE_KIND_AGAIN);
}

BOOL CFigureFileRecord::ReadCsvLineStyle(ColouredFigureRecord& editorRecord, int& column, CCsvFile& csv)
{
    CString widthText;
    CString styleText;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_LINE_WIDTH) ||
        !csv.GetFieldText(++column, widthText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int width = CodeOfText(kLineWidthTexts, widthText);
    // An empty field also ends here, since CodeOfText answers -1 for it. The error names the
    // column of the value, not that of its label.
    if (width == -1)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_LINE_WIDTH);
        return FALSE;
    }
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_LINE_STYLE) ||
        !csv.GetFieldText(++column, styleText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int style = CodeOfText(kLineStyleTexts, styleText);
    // Only thin lines are drawn dashed.
    if (style == -1 || (width != 1 && width != 2 && style != 0))
    {
        // An unknown text and a known style that the width does not allow both end here. Width 3
        // with style 0 passes, width 2 with style 1 passes, width 3 with style 1 is refused. That
        // is why the width has to be decoded before the style.
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_LINE_STYLE);
        return FALSE;
    }
    // Both values are stored together once the pair is known to fit, so a refused style does not
    // leave a new width behind.
    editorRecord.m_LineWidth = width;
    editorRecord.m_LineStyle = style;
    return TRUE;
}

BOOL CFigureFileRecord::ReadCsvFigureColours(ColouredFigureRecord& editorRecord, int& column, CCsvFile& csv)
{
    int foreground = 0;
    int background = 0;
    CString patternText;
    // The colours are read into locals because the pattern that follows can still be refused.
    if (!ReadCsvColour(csv, foreground, column, TXT_UI_SER_LABEL_FIGURE_COLOUR) ||
        !ReadCsvColour(csv, background, ++column, TXT_UI_SER_LABEL_FIGURE_SECOND_COLOUR) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FIGURE_PATTERN) ||
        !csv.GetFieldText(++column, patternText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int pattern = FindPatternCode(patternText);
    if (pattern == -1)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_PATTERN);
        return FALSE;
    }
    // The pattern was the last column that could fail, so from here the two colours and the
    // pattern change together. The present colour is handed to ColourValueOf along with the number
    // read.
    editorRecord.m_LineColour = ColourValueOf(foreground, editorRecord.m_LineColour);
    editorRecord.m_SecondColour = ColourValueOf(background, editorRecord.m_SecondColour);
    editorRecord.m_FillPattern = pattern;
    return TRUE;
}
