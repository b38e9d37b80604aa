// The text figure's rows of the texts and design sheets: its text or registered text number, the
// font it is shown in (its own text written in that font's code page) and its three colours.
#include "CCsvFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Figures/CTextFigureFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kWindowsFontListNumber = 8; // the listed font that stands for a Windows font

// Finds the code page in which a figure's own text is written to the sheet. A Windows font brings
// its own; for the others the font manager is asked by panel font number.
int16_t TextCodePage(const TextFigureRecord& text)
{
    if (text.m_WindowsFontFlag == 1)
        return static_cast<int16_t>(text.m_TextFont.m_CodePage);
    // Starts as the system's ANSI code page, which remains the answer if the receiver writes
    // nothing through the pointer. The pointer refers to a local, so it must not be kept after the
    // call.
    int32_t codePage = static_cast<int32_t>(GetACP());
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(text.m_PanelFontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return static_cast<int16_t>(codePage);
}

// Records the error at the current line and the given column and returns FALSE, so a caller can
// report and leave in one statement.
BOOL Refuse(CCsvFile& csv, int column, int messageId)
{
    csv.AddError(csv.GetLineIndex(), column, messageId);
    return FALSE;
}
} // namespace

// Writes the text source, font, text or registered number, and colours, with font details at the
// end for a Windows font. ImportCsvTexts reads the same order, so a column added here has to be
// added there as well.
BOOL CTextFigureFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& text = *static_cast<TextFigureRecord*>(editorRecord);
    const bool registered = text.m_MessageFlag == 1;
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvFigureKind(text, csv) ||
        !csv.WriteLabeledText(TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN, GetTwoStateText(text.m_MessageFlag)) ||
        !csv.WriteLabeledText(TXT_UI_SER_LABEL_FONT_LIST_READ,
                              registered ? CString() : GetListedCodeText(text.m_PanelFontNumber)))
        return FALSE;
    BOOL written = TRUE;
    if (registered)
        written =
            WriteCsvNumber(csv, static_cast<uint32_t>(text.m_MessageNumber), TXT_UI_SER_LABEL_FIGURE_TEXT);
    else
    {
        // The identifier field is written before the code page is switched, so the switch covers
        // the figure's text alone.
        written = csv.WriteTextIdField(TXT_UI_SER_LABEL_FIGURE_TEXT);
        csv.SetCodePage(TextCodePage(text));
        written = written && csv.WriteField(text.m_FigureText);
        // Runs even when the text could not be written, which is why the result is kept in written
        // instead of returning at once. Otherwise later fields would be written in the font's code
        // page.
        csv.UseSystemCodePage();
    }
    if (!written || !WriteCsvColour20136(csv, ColourNumberOf(text.m_TextColour)) ||
        !WriteCsvColour(csv, ColourNumberOf(text.m_BackgroundColour), TXT_UI_SER_LABEL_TEXT_BACKGROUND) ||
        !WriteCsvColour(csv, ColourNumberOf(text.m_ShadowColour), TXT_UI_SER_LABEL_TEXT_SHADOW))
        return FALSE;
    if (text.m_WindowsFontFlag == 1 && !WriteCsvFont(csv, text.m_TextFont.m_LogFont, FALSE))
        return FALSE;
    return EndCsvRow(csv);
}

// Reads a texts row into a copy of the editor's record and puts the copy back once the row end is
// accepted. The text source is read early because it decides what the font and text columns may
// hold.
BOOL CTextFigureFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& target = *static_cast<TextFigureRecord*>(editorRecord);
    TextFigureRecord text(target);
    int column = 1;
    // The increments stand inside the conditions, so the order of the calls is the order of the
    // columns. A label and its value take a column each, and the first failure ends the reading.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN))
        return FALSE;
    CString field;
    if (!csv.GetFieldText(++column, field, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    const int registered = ParseTwoStateText(field);
    // A field that matches neither state gives -1 and must be refused before it can reach
    // m_MessageFlag.
    if (registered == -1)
        return Refuse(csv, column, TXT_MSG_SER_TEXT_SOURCE);
    text.m_MessageFlag = registered;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FONT_LIST_READ) ||
        !csv.GetFieldText(++column, field, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Mirrors the export, which leaves the font field empty for a registered text.
    if (registered == 1 && !field.IsEmpty())
        return Refuse(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
    if (registered != 1)
    {
        const int fontNumber = FindListedCodeText(field);
        // Refused here so that -1 is not kept as a font number; column still points at the font
        // field for the error.
        if (fontNumber == -1)
            return Refuse(csv, column, TXT_MSG_SER_FONT_LIST);
        text.m_PanelFontNumber = fontNumber;
        if (fontNumber == kWindowsFontListNumber)
            text.m_WindowsFontFlag = 1;
    }
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FIGURE_TEXT))
        return FALSE;
    // Fills either the registered number or the figure's own text; the other keeps the value
    // copied from the editor's record.
    if (registered == 1)
    {
        uint32_t number = 0;
        if (!ReadCsvNumber(csv, number, ++column))
            return FALSE;
        text.m_MessageNumber = static_cast<int32_t>(number);
    }
    else
    {
        CString read;
        if (!ReadCsvText(csv, read, ++column))
            return FALSE;
        // Brings line ends to one form: a line feed alone and a carriage return with line feed
        // both end up as the pair, the form StoredText gives for a Windows font.
        text.m_FigureText = CPartFileRecord::ExpandLineFeeds(CPartFileRecord::RemoveCarriageReturns(read));
    }
    int textColour = 0, background = 0, shadow = 0;
    if (!ReadCsvColour20136(csv, textColour, ++column) ||
        !ReadCsvColour(csv, background, ++column, TXT_UI_SER_LABEL_TEXT_BACKGROUND) ||
        !ReadCsvColour(csv, shadow, ++column, TXT_UI_SER_LABEL_TEXT_SHADOW))
        return FALSE;
    // The flag may have been set above by this very row: listed font 8 sets it to 1, and font
    // details are then expected after the shadow colour.
    if (text.m_WindowsFontFlag == 1 && !ReadCsvFont(csv, text.m_TextFont.m_LogFont, ++column, FALSE))
        return FALSE;
    // The row must end right after the last column read, and where that is depends on whether font
    // details were present.
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The numbers were held in locals until now; they are turned into colour values after the
    // whole row has been accepted, with the present colour passed along.
    text.m_TextColour = ColourValueOf(textColour, text.m_TextColour);
    text.m_BackgroundColour = ColourValueOf(background, text.m_BackgroundColour);
    text.m_ShadowColour = ColourValueOf(shadow, text.m_ShadowColour);
    target.CopyFrom(text);
    return TRUE;
}

// Writes position and colours but neither text nor font, so the row has the same layout for
// registered texts and for the figure's own.
BOOL CTextFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& text = *static_cast<TextFigureRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(text, csv) && WriteCsvPosition(text, csv) &&
           WriteCsvColour20136(csv, ColourNumberOf(text.m_TextColour)) &&
           WriteCsvColour(csv, ColourNumberOf(text.m_BackgroundColour), TXT_UI_SER_LABEL_TEXT_BACKGROUND) &&
           WriteCsvColour(csv, ColourNumberOf(text.m_ShadowColour), TXT_UI_SER_LABEL_TEXT_SHADOW) &&
           EndCsvRow(csv);
}

BOOL CTextFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& target = *static_cast<TextFigureRecord*>(editorRecord);
    // Position and colours are gathered in this copy; text and font come through unchanged from
    // the editor's record, as the design row has no columns for them.
    TextFigureRecord text(target);
    int column = 1;
    int textColour = 0, background = 0, shadow = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(text, ++column, csv) || !ReadCsvColour20136(csv, textColour, ++column) ||
        !ReadCsvColour(csv, background, ++column, TXT_UI_SER_LABEL_TEXT_BACKGROUND) ||
        !ReadCsvColour(csv, shadow, ++column, TXT_UI_SER_LABEL_TEXT_SHADOW) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    text.m_TextColour = ColourValueOf(textColour, text.m_TextColour);
    text.m_BackgroundColour = ColourValueOf(background, text.m_BackgroundColour);
    text.m_ShadowColour = ColourValueOf(shadow, text.m_ShadowColour);
    // The single point at which the editor's record changes; the returns above all leave it as it
    // was.
    target.CopyFrom(text);
    return TRUE;
}
