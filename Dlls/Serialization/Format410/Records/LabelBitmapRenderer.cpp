/*
 * Draws a label's text into a bitmap and keeps its extents and font in two raw byte arrays of the
 * part, from which CopyReadLabelTo takes the spacings and extents back. Render stores the font
 * first and the header last, so the header describes the bytes handed back, or zeros after a
 * failure. Writer and reader must use the same byte offsets.
 */
#include "Format410/Records/LabelBitmapRenderer.h"

#include <cstring>

#include "FormatProfile.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "TextBitmaps/CTextBitmapWnd.h"

namespace ser410
{
namespace
{
void StoreHeader(CPartFileRecord& part, int32_t byteCount, int width, int height)
{
    // Bytes 0 to 3 hold the byte count, 4 and 5 the width, 6 and 7 the height; the extents are cut
    // to 16 bits.
    const int16_t extents[2] = {static_cast<int16_t>(width), static_cast<int16_t>(height)};
    memcpy(&part.m_LabelFontMetrics[0], &byteCount, sizeof byteCount);
    memcpy(&part.m_LabelFontMetrics[4], extents, sizeof extents);
}

void StoreFont(CPartFileRecord& part, const FontRecord& font)
{
    const LOGFONTA& logFont = font.m_LogFont;
    const int32_t sizes[3] = {logFont.lfHeight, logFont.lfWidth, logFont.lfWeight};
    // Bytes that get no value below, such as byte 15, stay 0 whatever an earlier label left there.
    part.m_LabelFontStyle.fill(0);
    memcpy(&part.m_LabelFontStyle[0], sizes, sizeof sizes);
    part.m_LabelFontStyle[12] = logFont.lfItalic;
    part.m_LabelFontStyle[13] = logFont.lfPitchAndFamily;
    part.m_LabelFontStyle[14] = logFont.lfCharSet;
    // A spacing of -1 is stored as 255 and comes back as -1 through the int8_t cast in
    // CopyReadLabelTo; values outside -128 to 127 do not survive.
    part.m_LabelFontStyle[LabelBitmapRenderer::kCharacterSpacingByte] = static_cast<uint8_t>(font.m_CharacterSpacing);
    part.m_LabelFontStyle[LabelBitmapRenderer::kLineSpacingByte] = static_cast<uint8_t>(font.m_LineSpacing);
}
} // namespace

BOOL LabelBitmapRenderer::Render(CPartFileRecord& part, const FontRecord& font, const CString& text,
                                 CString& faceName, CByteArray& bitmap)
{
    // Emptied first, so a failed drawing does not leave the caller's earlier bytes.
    bitmap.RemoveAll();
    faceName = font.m_LogFont.lfFaceName;
    StoreFont(part, font);
    TextBitmapFont request;
    request.m_Font = font.m_LogFont;
    request.m_CharacterSpacing = font.m_CharacterSpacing;
    request.m_LineSpacing = font.m_LineSpacing;
    const bool panelRows = part.Profile().recordFields.labelBitmapsInPanelRows;
    // Drawn through the screen's context, without a window of its own (as the text figures are).
    const std::vector<uint8_t> rows =
        CTextBitmapWnd().Render(request, text, CTextBitmapWnd::kLeft, FALSE,
                                panelRows ? CTextBitmapWnd::kPanelRows : CTextBitmapWnd::kBottomUpRows);
    // The extents come from the drawing, so they are read only after it. A bitmap of 33 by 15
    // needs 120 bytes in bottom-up rows (8 a row) and 76 in panel rows (5 a row make 75, rounded
    // up to 4).
    const uint32_t expected = panelRows ? PanelRowsByteCount(request.m_BitmapWidth, request.m_BitmapHeight)
                                        : ByteCount(request.m_BitmapWidth, request.m_BitmapHeight);
    const bool drawn = !rows.empty() && rows.size() == expected;
    if (!drawn)
    {
        StoreHeader(part, 0, 0, 0);
        return FALSE;
    }
    bitmap.SetSize(static_cast<int>(rows.size()));
    memcpy(bitmap.GetData(), rows.data(), rows.size());
    StoreHeader(part, static_cast<int32_t>(rows.size()), request.m_BitmapWidth, request.m_BitmapHeight);
    return TRUE;
}
void LabelBitmapRenderer::CopyReadLabelTo(const CPartFileRecord& part, FontRecord& font)
{
    font.m_CharacterSpacing = static_cast<int8_t>(part.m_LabelFontStyle[kCharacterSpacingByte]);
    font.m_LineSpacing = static_cast<int8_t>(part.m_LabelFontStyle[kLineSpacingByte]);
    int32_t byteCount = 0;
    int16_t extents[2] = {};
    memcpy(&byteCount, &part.m_LabelFontMetrics[0], sizeof byteCount);
    memcpy(extents, &part.m_LabelFontMetrics[4], sizeof extents);
    font.m_FontSize = {extents[0], extents[1]};
    font.m_BitmapSize = byteCount;
}
} // namespace ser410
