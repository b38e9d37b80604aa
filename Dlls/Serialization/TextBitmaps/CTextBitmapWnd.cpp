/*
 * Turns a text into a 1-bit bitmap with GDI. Render splits the text into lines, measures them with
 * the font selected, draws them white on black into a DIB section of the measured size and reads
 * the pixels back in the packing asked for. Measuring and drawing share the same extent, overhang
 * and cell helpers, so a change to the spacing or width arithmetic on one side has to be matched
 * on the other, or text falls outside the bitmap. The flags set on the object take effect at the
 * next Render.
 */
#include "TextBitmaps/CTextBitmapWnd.h"

#include <algorithm>
#include <cstdlib>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kWindowId = 1;

// BITMAPINFO declares room for one colour only, while a 1-bit bitmap has two; GetDIBits also
// writes the colour table back, so the second entry must exist.
struct MonochromeInfo
{
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};

// DIB rows end on a 32-bit boundary: width 32 gives 4 bytes, width 33 gives 64 / 32 * 4 = 8.
int DibStride(int width)
{
    return (width + 31) / 32 * 4;
}

MonochromeInfo InfoOf(int width, int height)
{
    MonochromeInfo info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    info.header.biHeight = height; // bottom-up
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.header.biSizeImage = static_cast<DWORD>(DibStride(width) * height);
    info.header.biClrUsed = 2;
    info.header.biClrImportant = 1;
    // Colour 0 stays black from the zeroed structure, so a white text pixel becomes a 1 bit and
    // the background a 0.
    info.colours[1] = {255, 255, 255, 0};
    return info;
}

// A DIB keeps the leftmost pixel in the high bit, the panel in bit 0: 0xC0, the two leftmost
// pixels, becomes 0x03.
uint8_t ReversedBits(uint8_t value)
{
    uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (value & (1u << bit))
            reversed = static_cast<uint8_t>(reversed | (0x80u >> bit));
    return reversed;
}

// The code page the font manager names for the font's character set; the ANSI code page otherwise.
UINT MeasuringCodePage(const LOGFONTA& font)
{
    int32_t codePage = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, font.lfCharSet,
                   reinterpret_cast<LPARAM>(&codePage)) == 0 ||
        codePage <= 0)
        return CP_ACP;
    return static_cast<UINT>(codePage);
}

// GDI takes a double-byte character with its lead byte high: 0x83 0x41 becomes 0x8341. Reading
// through unsigned bytes keeps values above 0x7F from turning negative.
UINT CharacterCode(const CString& character)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(static_cast<LPCSTR>(character));
    return character.GetLength() == 2 ? (bytes[0] << 8) | bytes[1] : bytes[0];
}
} // namespace

CTextBitmapWnd::~CTextBitmapWnd() = default;

BOOL CTextBitmapWnd::CreateHidden()
{
    return Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), kWindowId);
}

std::vector<CString> CTextBitmapWnd::SplitLines(const CString& text, bool closingBreakAddsLine,
                                                bool returnBeforeEveryLineFeed)
{
    std::vector<CString> lines;
    CString line;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == '\n')
        {
            // Takes off one carriage return only, so "A\r\r\n" leaves "A\r"; a return that no line
            // feed follows stays in its line.
            if (!returnBeforeEveryLineFeed && !line.IsEmpty() && line[line.GetLength() - 1] == '\r')
                line = line.Left(line.GetLength() - 1);
            lines.push_back(line);
            line.Empty();
            continue;
        }
        line += c;
    }
    // With closingBreakAddsLine "A\n" gives "A" and an empty line, without it just "A". The last
    // condition makes an empty text give one empty line, so the result has at least one element,
    // which Measure needs when it reads lines[0].
    if (closingBreakAddsLine || !line.IsEmpty() || lines.empty())
        lines.push_back(line);
    return lines;
}

std::vector<CString> CTextBitmapWnd::SplitCharacters(const CString& line, UINT codePage)
{
    std::vector<CString> characters;
    const int length = line.GetLength();
    for (int i = 0; i < length; ++i)
    {
        CString character(line[i]);
        // The trail byte is consumed together with its lead byte, so it is never tested as a lead
        // byte itself. A lead byte that ends the line stands as a character of one byte.
        if (i + 1 < length && IsDBCSLeadByteEx(codePage, static_cast<BYTE>(line[i])))
            character += line[++i];
        characters.push_back(character);
    }
    return characters;
}

// DrawVertical uses this to place one-byte characters within a column; SplitCharacters does not
// consult it and asks Windows about each byte.
bool CTextBitmapWnd::IsDoubleByteCodePage(int codePage)
{
    switch (codePage)
    {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
        return true;
    default:
        return false;
    }
}

std::vector<uint8_t> CTextBitmapWnd::PackRows(const uint8_t* rows, int width, int height, int stride)
{
    const int rowBytes = PackedRowBytes(width);
    const size_t packed = static_cast<size_t>(rowBytes) * static_cast<size_t>(height);
    // Width 10 and height 3 take 2 bytes a row, 6 in all, rounded up to a buffer of 8; the added
    // bytes are 0.
    std::vector<uint8_t> buffer((packed + 3) / 4 * 4, 0);
    const int lastBits = width % 8;
    // The mask is applied after the bits are reversed, so it keeps the low ones: width 10 leaves 2
    // pixels in the last byte and a mask of 0x03. A width divisible by 8 keeps the whole byte.
    const uint8_t lastMask = lastBits == 0 ? 0xFF : static_cast<uint8_t>((1u << lastBits) - 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < rowBytes; ++x)
        {
            uint8_t value = ReversedBits(rows[static_cast<size_t>(y) * stride + x]);
            if (x == rowBytes - 1)
                value &= lastMask;
            buffer[static_cast<size_t>(y) * rowBytes + x] = value;
        }
    return buffer;
}

// The extent includes the extra spacing set in the device context, also after the last character;
// that is why the horizontal widths subtract the character spacing once.
SIZE CTextBitmapWnd::Extent(HDC dc, const CString& text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    return size;
}

// Pixels by which the line's ink passes its advance width. For TrueType fonts the walk goes back
// from the last character, since an earlier one can reach past narrow ones behind it. With upright
// characters, a last one with B 2 and C -3 gives 3 and leaves running at 2; one before it with C
// -5 reaches 5 and adds 3, making 6. The walk ends at the first character that does not reach past
// running, or whose widths cannot be read.
int CTextBitmapWnd::RightOverhang(HDC dc, const CString& line, UINT codePage)
{
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    if (!(metrics.tmPitchAndFamily & TMPF_TRUETYPE) || line.IsEmpty())
        return metrics.tmOverhang;
    const std::vector<CString> characters = SplitCharacters(line, codePage);
    int overhang = 0;
    int running = 0;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character)
    {
        ABC widths = {};
        const UINT code = CharacterCode(*character);
        if (!GetCharABCWidthsA(dc, code, code, &widths))
            break;
        const int reach = -widths.abcC + (widths.abcC != 0 && metrics.tmItalic ? 1 : 0);
        if (reach <= running)
            break;
        overhang += reach - running;
        running = static_cast<int>(widths.abcB) + widths.abcC + reach;
    }
    return overhang;
}

int CTextBitmapWnd::CellWidth(HDC dc, const std::vector<CString>& lines, UINT codePage)
{
    int cell = 0;
    for (const CString& line : lines)
        for (const CString& character : SplitCharacters(line, codePage))
            cell = std::max<int>(cell, Extent(dc, character).cx);
    return cell;
}

// The font and the character spacing must already be set in the device context, and lines must not
// be empty. The overhang is taken from the widest or longest line alone; among equals the first
// one counts.
CTextBitmapWnd::Layout CTextBitmapWnd::Measure(HDC dc, const std::vector<CString>& lines,
                                               const TextBitmapFont& font, BOOL vertical) const
{
    const UINT codePage = MeasuringCodePage(font.m_Font);
    const int lineCount = static_cast<int>(lines.size());
    Layout layout;
    if (!vertical)
    {
        size_t widest = 0;
        for (size_t i = 1; i < lines.size(); ++i)
            if (Extent(dc, lines[i]).cx > Extent(dc, lines[widest]).cx)
                widest = i;
        const SIZE extent = Extent(dc, lines[widest]);
        const int overhang = RightOverhang(dc, lines[widest], codePage);
        layout.lineHeight = extent.cy;
        // An extent of 100 by 16 with overhang 2, character spacing 1, line spacing 4 and three
        // lines gives width 101 and height 3 * 16 + 4 * 2 = 56.
        layout.width = std::abs(overhang) + extent.cx - font.m_CharacterSpacing;
        layout.height = lineCount * extent.cy + font.m_LineSpacing * (lineCount - 1);
    }
    else
    {
        layout.cellWidth = CellWidth(dc, lines, codePage);
        size_t longest = 0;
        // Counted in characters, not bytes or pixels, because each character takes one step down
        // the column.
        for (size_t i = 1; i < lines.size(); ++i)
            if (SplitCharacters(lines[i], codePage).size() > SplitCharacters(lines[longest], codePage).size())
                longest = i;
        const int overhang = RightOverhang(dc, lines[longest], codePage);
        const int characters = static_cast<int>(SplitCharacters(lines[longest], codePage).size());
        const int h1 = Extent(dc, lines[longest]).cy;
        // Two lines with cells of 16, no overhang and line spacing 4 are 36 wide; five characters
        // 16 high with spacing 2 are 90 high.
        layout.width =
            (std::abs(overhang) + layout.cellWidth) * lineCount + font.m_LineSpacing * (lineCount - 1);
        layout.height = (font.m_CharacterSpacing + h1) * characters;
    }
    // An empty or fully spaced-out text still gets a bitmap GDI can make.
    layout.width = std::max(layout.width, 1);
    layout.height = std::max(layout.height, 1);
    return layout;
}

void CTextBitmapWnd::DrawHorizontal(HDC dc, const std::vector<CString>& lines, const TextBitmapFont& font,
                                    const Layout& layout, int alignment) const
{
    const UINT codePage = static_cast<UINT>(font.m_CodePage);
    for (size_t l = 0; l < lines.size(); ++l)
    {
        const CString& line = lines[l];
        // The same sum as in Measure, so alignment works on the drawn width: with a layout of 101
        // and a line of 61, centring starts at 50 - 30 = 20 and right alignment at 40.
        const int cx = Extent(dc, line).cx + RightOverhang(dc, line, codePage) - font.m_CharacterSpacing;
        int x = 0;
        if (alignment == kCentred)
            x = layout.width / 2 - cx / 2;
        else if (alignment == kRight)
            x = layout.width - cx;
        const int step = m_linesAtOwnHeight ? Extent(dc, line).cy : layout.lineHeight + font.m_LineSpacing;
        // The absolute value keeps the lines running downward when a negative line spacing is
        // larger than the line height.
        const int y = static_cast<int>(l) * std::abs(step);
        TextOutA(dc, x, y, line, line.GetLength());
    }
}

void CTextBitmapWnd::DrawVertical(HDC dc, const std::vector<CString>& lines, const TextBitmapFont& font,
                                  const Layout& layout) const
{
    const UINT codePage = static_cast<UINT>(font.m_CodePage);
    const bool doubleByte = IsDoubleByteCodePage(font.m_CodePage);
    const int cellWidth = CellWidth(dc, lines, codePage);
    // The right edge of the current column, moving left: with a width of 36, cells of 16 and line
    // spacing 4 the second column's edge is at 16.
    int column = layout.width;
    for (const CString& line : lines)
    {
        int widest = 0;
        int k = 0;
        for (const CString& character : SplitCharacters(line, codePage))
        {
            const SIZE extent = Extent(dc, character);
            widest = std::max<int>(widest, extent.cx);
            // In a double-byte code page a one-byte character starts at the cell's left edge.
            // Others start at the column's edge less the widest character met so far in this line,
            // so a narrower one lines up on the left with those above it.
            const int x = doubleByte && character.GetLength() == 1 ? column - cellWidth : column - widest;
            const int y = k++ * (extent.cy + font.m_CharacterSpacing);
            TextOutA(dc, x, y, character, character.GetLength());
        }
        column -= cellWidth + font.m_LineSpacing;
    }
}

std::vector<uint8_t> CTextBitmapWnd::ReadPixels(HDC dc, HBITMAP bitmap, const Layout& layout)
{
    const int stride = DibStride(layout.width);
    std::vector<uint8_t> rows(static_cast<size_t>(stride) * layout.height, 0);
    MonochromeInfo info = InfoOf(layout.width, -layout.height); // read top-down
    const int read = GetDIBits(dc, bitmap, 0, static_cast<UINT>(layout.height), rows.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    if (read != layout.height)
    {
        // A failed read gives zeros of the same length as a good one, so the size recorded by
        // Render still fits the width and height.
        const size_t packed = static_cast<size_t>(PackedRowBytes(layout.width)) * layout.height;
        return std::vector<uint8_t>((packed + 3) / 4 * 4, 0);
    }
    return PackRows(rows.data(), layout.width, layout.height, stride);
}

// The first row in the buffer is the lowest of the picture, because the positive height asks for
// bottom-up order.
std::vector<uint8_t> CTextBitmapWnd::ReadBottomUpRows(HDC dc, HBITMAP bitmap, const Layout& layout)
{
    const int stride = DibStride(layout.width);
    std::vector<uint8_t> rows(static_cast<size_t>(stride) * layout.height, 0);
    MonochromeInfo info = InfoOf(layout.width, layout.height);
    if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(layout.height), rows.data(), reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS) != layout.height)
        return std::vector<uint8_t>(rows.size(), 0);
    // the padding bits past the width are 0, whatever the drawing left there
    for (int y = 0; y < layout.height; ++y)
        for (int x = layout.width; x < stride * 8; ++x)
            rows[static_cast<size_t>(y) * stride + x / 8] &= static_cast<uint8_t>(~(0x80u >> (x % 8)));
    return rows;
}

std::vector<uint8_t> CTextBitmapWnd::Render(TextBitmapFont& font, const CString& text, int alignment,
                                            BOOL vertical, Packing packing)
{
    // Cleared first, so an empty text or a bitmap that cannot be made leaves sizes of 0 and not
    // those of an earlier call.
    font.m_BitmapWidth = 0;
    font.m_BitmapHeight = 0;
    font.m_BitmapSize = 0;
    if (text.IsEmpty())
        return {};
    const std::vector<CString> lines = SplitLines(text, m_closingBreakAddsLine, m_returnBeforeEveryLineFeed);
    // Without a window the memory context is the screen's, which a window's context would give too.
    HDC windowDc = GetSafeHwnd() != nullptr ? ::GetDC(GetSafeHwnd()) : nullptr;
    HDC memoryDc = CreateCompatibleDC(windowDc);
    HFONT typeface = CreateFontIndirectA(&font.m_Font);
    HGDIOBJ oldFont = SelectObject(memoryDc, typeface);
    // Must come before Measure, whose extents include this spacing, and it holds for the drawing
    // as well.
    SetTextCharacterExtra(memoryDc, font.m_CharacterSpacing);
    const Layout layout = Measure(memoryDc, lines, font, vertical);

    MonochromeInfo info = InfoOf(layout.width, layout.height);
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(memoryDc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<uint8_t> packed;
    if (bitmap != nullptr)
    {
        HGDIOBJ oldBitmap = SelectObject(memoryDc, bitmap);
        SetTextColor(memoryDc, RGB(255, 255, 255));
        SetBkColor(memoryDc, RGB(0, 0, 0));
        // Neighbouring characters may overlap through overhang or negative spacing; an opaque
        // background would erase the ink already there.
        SetBkMode(memoryDc, TRANSPARENT);
        PatBlt(memoryDc, 0, 0, layout.width, layout.height, BLACKNESS);
        if (vertical)
            DrawVertical(memoryDc, lines, font, layout);
        else
            DrawHorizontal(memoryDc, lines, font, layout, alignment);
        // GDI may hold drawing calls back in a batch; the flush completes them before the pixels
        // are read.
        GdiFlush();
        // GetDIBits requires that the bitmap is not selected into a device context, so it is taken
        // out before either read.
        SelectObject(memoryDc, oldBitmap);
        font.m_BitmapWidth = layout.width;
        font.m_BitmapHeight = layout.height;
        packed = packing == kBottomUpRows ? ReadBottomUpRows(memoryDc, bitmap, layout)
                                          : ReadPixels(memoryDc, bitmap, layout);
        font.m_BitmapSize = static_cast<int32_t>(packed.size());
        DeleteObject(bitmap);
    }
    // The old font goes back first, because a font must not be deleted while it is selected.
    SelectObject(memoryDc, oldFont);
    DeleteObject(typeface);
    DeleteDC(memoryDc);
    if (windowDc != nullptr)
        ::ReleaseDC(GetSafeHwnd(), windowDc);
    return packed;
}
