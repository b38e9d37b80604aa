/*
 * Prints the rows that button parts have in common, after the derived writer has opened the table
 * and printed its own head rows. PrintButtonAppearanceBlock reads the operation mode and from it
 * decides whether design, font and state rows appear, then adds conditions and options. The panel
 * font's name is looked up once and passed on, because both the font rows and the state rows
 * depend on it. PrintOptionRows ends the table, so a caller must print its own rows before the
 * block.
 */
#include "CButtonReportWriter.h"

#include "MessageParam.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kDesignKindDesign = 0;
constexpr int kDesignKindPictures = 1;
constexpr int kCommonAddressModePosition = 1;
constexpr int kCommonAddressModeAddress = 2;
constexpr int kFontDetailsName = 3238;
constexpr int kButtonOptionLabel = 29134;

// LOGPIXELSY of the screen, for the point sizes of the font detail blocks.
int ScreenPixelsPerInch()
{
    // A null window gives the device context of the whole screen, which has to be released again
    // after the query.
    HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixels;
}
} // namespace

void CButtonReportWriter::PrintButtonAppearanceBlock(ButtonPartsRecord& record, int addressLabel,
                                                     Kind1Rows kind1Rows)
{
    CString text;
    OperationKindText(record.CommonAddressMode(), text);
    PrintTextIdValue(3005, text, 0);
    if (record.CommonAddressMode() == kCommonAddressModeAddress)
        PrintTextIdValue(addressLabel, AddressText(record.MainAddressHandle()), 1);
    PrintTextIdLine(3009, 0);
    // In this mode the design, font and state rows are all left out, and the position rows appear
    // only if the caller asked for them. In the other modes PrintDesignRows prints the position
    // itself.
    if (record.CommonAddressMode() == kCommonAddressModePosition)
    {
        if (kind1Rows == KIND1_POSITION_ROWS)
            PrintPositionRows(record);
    }
    else
    {
        const CString fontName = PanelFontName(record.PanelFontNumber());
        PrintDesignRows(record);
        PrintFontRows(record, fontName);
        PrintStateRows(record, fontName);
    }
    PrintTextIdLine(3049, 0);
    PrintOperationConditionRows(record);
    PrintOptionRows(record);
}

void CButtonReportWriter::PrintDesignRows(ButtonPartsRecord& record)
{
    CString text;
    DesignKindText(record.DesignKind(), text);
    PrintTextIdValue(20001, text, 0);
    if (record.DesignKind() == kDesignKindDesign)
    {
        const CString title = DesignTitle(record);
        // Both states share one design title and differ only in their fill rows. With pictures,
        // each state has a picture name of its own instead.
        PrintTextIdValue(3012, title, 0);
        PrintTextIdValue(3013, title, 0);
        PrintTextIdLine(3014, 0);
        PrintFillRows(record.FirstFillForeground(), record.FirstFillBackground(), record.FirstFillPattern());
        PrintTextIdLine(3018, 0);
        PrintFillRows(record.SecondFillForeground(), record.SecondFillBackground(),
                      record.SecondFillPattern());
    }
    else if (record.DesignKind() == kDesignKindPictures)
    {
        PrintTextIdValue(3012, PictureName(record.FirstDesignNumber()), 0);
        PrintTextIdValue(3013, PictureName(record.SecondDesignNumber()), 0);
    }
    // The View page's button option: the parts' other rows of 3127 are their interlock addresses.
    PrintTextIdValue(kButtonOptionLabel, YesNoText(record.ButtonOption()), 1);
    PrintPositionRows(record);
}

void CButtonReportWriter::PrintFontRows(ButtonPartsRecord& record, const CString& fontName, FontRowsEnd end)
{
    PrintTextIdLine(3020, 0);
    // When the labels come from messages, the panel font's name is left out here and
    // PrintStateRows prints message numbers in place of label texts.
    if (record.MessageTextFlag() == 0)
        PrintTextIdValue(3021, fontName, 0);
    if (record.SystemFontFlag() == 0)
    {
        CString text;
        GetTextAttributeText(static_cast<int32_t>(record.TextAttribute()), text);
        PrintTextIdValue(3028, text, 0);
        PrintScaleRow(record);
    }
    CString text;
    // Whatever their names suggest, m_InputFlag and m_ScriptNumber are used here as frame style
    // codes for rows 3214 and 3215.
    FrameStyleText(static_cast<int32_t>(record.m_InputFlag), text);
    PrintTextIdValue(3214, text, 0);
    FrameStyleText(static_cast<int32_t>(record.m_ScriptNumber), text);
    PrintTextIdValue(3215, text, 0);
    if (end == WITHOUT_LABEL_OPTION_ROWS)
        return;
    // A flag other than 0 or 1 leaves this row out, while the message text row below is still
    // printed.
    if (record.LabelOptionFlag() == 1)
        PrintTextIdValue(3042, PrintText(3044), 0);
    else if (record.LabelOptionFlag() == 0)
        PrintTextIdValue(3042, PrintText(TEXT_NOT_SET), 0);
    PrintTextIdValue(10004, YesNoText(record.MessageTextFlag()), 0);
}

void CButtonReportWriter::PrintStateRows(ButtonPartsRecord& record, const CString& fontName)
{
    if (record.MessageTextFlag() == 1)
    {
        PrintTextIdValue(3220, FormatNumber(static_cast<int32_t>(record.SecondStateMessageNumber())), 0);
        PrintTextIdValue(3221, FormatNumber(static_cast<int32_t>(record.FirstStateMessageNumber())), 0);
        PrintStateColours(record);
        return;
    }
    PrintStateLabels(record);
    PrintStateColours(record);
    // The font details are printed only if the panel font's name equals text 3238, ignoring case.
    // The comparison uses the text table's wording, so a changed text there also changes when the
    // details appear.
    if (fontName.CompareNoCase(PrintText(kFontDetailsName)) == 0)
    {
        const int pixelsPerInch = ScreenPixelsPerInch();
        PrintFontDetails(record.m_SecondFont, 3239, pixelsPerInch);
        PrintFontDetails(record.m_Font, 3240, pixelsPerInch);
    }
}

void CButtonReportWriter::PrintStateLabels(ButtonPartsRecord& record)
{
    const LOGFONTA panelFont = PanelFont(record.PanelFontNumber());
    if (record.SystemFontFlag() == 1)
    {
        LOGFONTA second = record.m_SecondFont.m_LogFont;
        LOGFONTA first = record.m_Font.m_LogFont;
        // The fonts are copies, so setting the report's row height on them leaves the record's own
        // heights intact for PrintFontDetails, which turns those into point sizes.
        second.lfHeight = first.lfHeight = GetFontHeight();
        PrintTextIdValueInFont(3045, record.SecondStateLabel(), second, 0);
        PrintTextIdValueInFont(3046, record.FirstStateLabel(), first, 0);
        return;
    }
    // Without the system font, both labels share the panel font's face and character set, and the
    // record's two own fonts are not used.
    const CString face = FaceName(panelFont);
    PrintTextIdValueInFace(3045, record.SecondStateLabel(), face, 0, panelFont.lfCharSet);
    PrintTextIdValueInFace(3046, record.FirstStateLabel(), face, 0, panelFont.lfCharSet);
}

void CButtonReportWriter::PrintStateColours(ButtonPartsRecord& record)
{
    PrintColourRow(3047, record.SecondStateColour(), 0);
    PrintColourRow(3048, record.FirstStateColour(), 0);
}

void CButtonReportWriter::PrintFontDetails(const FontRecord& font, int heading, int pixelsPerInch)
{
    PrintTextIdLine(heading, 0);
    PrintTextIdValue(10023, FaceName(font.m_LogFont), 1);
    PrintTextIdValue(10024, CharsetText(font.m_LogFont.lfCharSet), 1);
    // A LOGFONT height is negative when it gives the character height in pixels, so the sign is
    // turned: -16 at 96 pixels per inch gives 16 * 72 / 96 = 12 points.
    PrintTextIdValue(3150, FormatNumber(-MulDiv(font.m_LogFont.lfHeight, 72, pixelsPerInch)), 1);
    PrintTextIdValue(3028, font.m_StyleName, 1);
    // The font record's two size words.
    PrintTextIdValue(10025, FormatNumber(font.m_FontSize.cx), 1);
    PrintTextIdValue(10026, FormatNumber(font.m_FontSize.cy), 1);
}

void CButtonReportWriter::PrintOptionRows(ButtonPartsRecord& record)
{
    PrintTextIdLine(3133, 0);
    PrintTextIdValue(3241, YesNoText(record.Row3241Flag()), 1);
    // The number has a meaning for the reader only while its flag is 1, so it is left out
    // otherwise.
    if (record.Row3241Flag() == 1)
        PrintTextIdValue(3242, FormatNumber(record.Row3242Number()), 1);
    // Both user group rows depend on security being active; the rows around them do not.
    if (IsSecurityActive())
    {
        PrintTextIdValue(12006, SecurityName(record.m_FirstUserGroup), 1);
        PrintTextIdValue(12005, SecurityName(record.m_SecondUserGroup), 1);
    }
    PrintTextIdValue(3255, YesNoText(record.Row3255Flag()), 1);
    PrintCommentRow(record);
    EndTable();
}
