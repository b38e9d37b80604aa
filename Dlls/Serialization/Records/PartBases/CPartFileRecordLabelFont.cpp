// Labels in a font the panel does not hold are stored as the bitmap the text renders to: rendered
// here through GDI into a 1-bit device-independent bitmap, white text on black as the panel shows it.
#include <algorithm>
#include <cstring>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kDrawFlags = DT_LEFT | DT_TOP | DT_NOPREFIX;

struct MonochromeInfo
{
    BITMAPINFOHEADER header;
    RGBQUAD palette[2];
};

SIZE MeasuredTextExtent(HDC dc, const CString& text)
{
    RECT area = {0, 0, 0, 0};
    DrawTextA(dc, text, text.GetLength(), &area, kDrawFlags | DT_CALCRECT);
    return {std::max<LONG>(area.right, 1), std::max<LONG>(area.bottom, 1)};
}

// The bitmap file image without its file header: the info header, the palette, the rows.
BOOL RenderText(HDC dc, const CString& text, SIZE extent, CByteArray& bitmap)
{
    MonochromeInfo info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = extent.cx;
    info.header.biHeight = extent.cy;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.palette[1] = {255, 255, 255, 0};
    const uint32_t stride = ((static_cast<uint32_t>(extent.cx) + 31) / 32) * 4;
    info.header.biSizeImage = stride * static_cast<uint32_t>(extent.cy);
    void* bits = nullptr;
    HBITMAP dib =
        CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib == nullptr)
        return FALSE;
    HGDIOBJ previous = SelectObject(dc, dib);
    RECT area = {0, 0, extent.cx, extent.cy};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text, text.GetLength(), &area, kDrawFlags);
    GdiFlush();
    bitmap.SetSize(static_cast<int>(sizeof info + info.header.biSizeImage));
    memcpy(bitmap.GetData(), &info, sizeof info);
    memcpy(bitmap.GetData() + sizeof info, bits, info.header.biSizeImage);
    SelectObject(dc, previous);
    DeleteObject(dib);
    return TRUE;
}
// The font record's two spacings (percentages, at most 100) beside the logical font's values.
constexpr size_t kCharacterSpacingByte = 16;
constexpr size_t kLineSpacingByte = 17;
} // namespace

BOOL CPartFileRecord::MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                                       CByteArray& bitmap)
{
    if (m_LabelFontValid != 1)
        return FALSE;
    bitmap.RemoveAll();
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT handle = CreateFontIndirectA(&font.m_LogFont);
    HGDIOBJ previous = SelectObject(dc, handle);
    const SIZE extent = MeasuredTextExtent(dc, text);
    // a failed rendering reports length 0, so the stored length always matches the bytes written
    const int32_t length = RenderText(dc, text, extent, bitmap) ? bitmap.GetSize() : 0;
    SelectObject(dc, previous);
    DeleteObject(handle);
    DeleteDC(dc);

    const int16_t width = static_cast<int16_t>(extent.cx);
    const int16_t height = static_cast<int16_t>(extent.cy);
    memcpy(&m_LabelFontMetrics[0], &length, 4);
    memcpy(&m_LabelFontMetrics[4], &width, 2);
    memcpy(&m_LabelFontMetrics[6], &height, 2);
    const LOGFONTA& logFont = font.m_LogFont;
    const int32_t sizes[3] = {logFont.lfHeight, logFont.lfWidth, logFont.lfWeight};
    memcpy(&m_LabelFontStyle[0], sizes, sizeof sizes);
    m_LabelFontStyle[12] = logFont.lfItalic;
    m_LabelFontStyle[13] = logFont.lfPitchAndFamily;
    m_LabelFontStyle[14] = logFont.lfCharSet;
    m_LabelFontStyle[kCharacterSpacingByte] = static_cast<uint8_t>(font.m_CharacterSpacing);
    m_LabelFontStyle[kLineSpacingByte] = static_cast<uint8_t>(font.m_LineSpacing);
    faceName = logFont.lfFaceName;
    return length > 0;
}

void CPartFileRecord::ApplyLabelFont(FontRecord& font, const CString& faceName) const
{
    if (m_LabelFontValid != 1)
        return;
    LOGFONTA& logFont = font.m_LogFont;
    int32_t sizes[3] = {};
    memcpy(sizes, &m_LabelFontStyle[0], sizeof sizes);
    logFont.lfHeight = sizes[0];
    logFont.lfWidth = sizes[1];
    logFont.lfWeight = sizes[2];
    logFont.lfItalic = m_LabelFontStyle[12];
    logFont.lfPitchAndFamily = m_LabelFontStyle[13];
    logFont.lfCharSet = m_LabelFontStyle[14];
    lstrcpynA(logFont.lfFaceName, faceName, LF_FACESIZE);
    font.m_CharacterSpacing = m_LabelFontStyle[kCharacterSpacingByte];
    font.m_LineSpacing = m_LabelFontStyle[kLineSpacingByte];
}

// While a project is converted to another panel model a label font scales with the screen: its
// height as a text size, its spacings as magnifications, the spacings kept within 100.
void CPartFileRecord::ScaleLabelFont(FontRecord& font) const
{
    constexpr WPARAM kTextSize = 1;
    constexpr WPARAM kMagnification = 0;
    constexpr int32_t kLargestSpacing = 100;
    if (m_LabelFontValid != 1)
        return;
    float height[2] = {static_cast<float>(font.m_LogFont.lfHeight),
                       static_cast<float>(font.m_LogFont.lfHeight)};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kTextSize,
               reinterpret_cast<LPARAM>(height));
    font.m_LogFont.lfHeight = static_cast<LONG>(height[0]);
    float spacing[2] = {static_cast<float>(font.m_CharacterSpacing), static_cast<float>(font.m_LineSpacing)};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kMagnification,
               reinterpret_cast<LPARAM>(spacing));
    font.m_CharacterSpacing = std::min(static_cast<int32_t>(spacing[0]), kLargestSpacing);
    font.m_LineSpacing = std::min(static_cast<int32_t>(spacing[1]), kLargestSpacing);
}
