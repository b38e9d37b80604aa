/*
 * Supplies the rows that message parts have in common, so that their writers print them alike. The
 * derived Write calls these helpers between its own rows, and each helper reads all it needs from
 * the record it is given.
 */
#include "CMessagePartReportWriter.h"

#include "Records/ScreenObjects/PartsRecord.h"

void CMessagePartReportWriter::PrintAppearanceRows(PartsRecord& record)
{
    PrintDesignRow(record);
    PrintColourRow(3105, record.PartColour(), 0);
    PrintDesignColourBlock(record, record.FirstFillForeground(), record.FirstFillBackground(),
                           record.FirstFillPattern());
    PrintPositionRows(record);
    PrintTextIdLine(3104, 0);
    // The font name prints only for flag 0, when the part shows its own text.
    if (record.MessageTextFlag() == 0)
        PrintTextIdValue(3021, PanelFontName(record.PanelFontNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(record.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(record);
    // Both frame style rows take their codes from m_InputFlag and m_ScriptNumber, whatever those
    // names suggest; text is overwritten before each row.
    FrameStyleText(static_cast<int32_t>(record.m_InputFlag), text);
    PrintTextIdValue(3214, text, 0);
    FrameStyleText(static_cast<int32_t>(record.m_ScriptNumber), text);
    PrintTextIdValue(3215, text, 0);
}

void CMessagePartReportWriter::PrintInPanelFace(PartsRecord& record, int textId, const CString& text,
                                                int column)
{
    const LOGFONTA font = PanelFont(record.PanelFontNumber());
    PrintTextIdValueInFace(textId, text, FaceName(font), column, font.lfCharSet);
}

void CMessagePartReportWriter::PrintRow3261(PartsRecord& record, int column)
{
    PrintTextIdValue(
        3261, record.Row3261Flag() == 1 ? FormatNumber(record.Row3261Number()) : PrintText(TEXT_NO), column);
}
