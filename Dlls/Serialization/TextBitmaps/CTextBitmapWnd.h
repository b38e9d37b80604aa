// A hidden child window of the desktop that exists for its device context: it renders a multi-line
// text in a Windows font, horizontally or in columns from right to left, into a 1-bit GDI DIB section
// and packs the pixels for the panel: rows of (width + 7) / 8 bytes without padding, the leftmost
// pixel in bit 0, 1 for text, the whole rounded up to 4 bytes. Lines and characters are split in the
// caller's code page (lead byte and trail byte one character).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CString.h"
#include "CWnd.h"
#include "Contracts/Serializer/TextBitmapFont.h"

class CTextBitmapWnd : public CWnd
{
public:
    enum Alignment
    {
        kLeft = 0,
        kCentred = 1,
        kRight = 2,
    };

    // How the pixels are handed back: the panel's rows described above, or the rows of a bottom-up
    // 1-bit device-independent bitmap, each padded to 32 bits, the leftmost pixel in the high bit, 1 for
    // text (height x ((width + 31) / 32) x 4 bytes), as the label bitmaps of part records store them.
    enum Packing
    {
        kPanelRows = 0,
        kBottomUpRows = 1,
    };

    // construction
    CTextBitmapWnd() = default;
    ~CTextBitmapWnd() override;

    // A child of the desktop, not visible, with an empty rectangle and id 1. A renderer that is not
    // made draws through the screen's context, which gives the same pixels.
    BOOL CreateHidden();

    // operations
    // The packed bitmap of the text, and its width, height and size in the font record; an empty
    // text gives none and sizes 0. Alignment 1 centres, 2 right-aligns, any other value left-aligns.
    std::vector<uint8_t> Render(TextBitmapFont& font, const CString& text, int alignment, BOOL vertical,
                                Packing packing = kPanelRows);

    // the steps, for the tests and the writers that measure only
    // A line feed not already preceded by a carriage return gets one; the text is split at each
    // carriage return and line feed, and the piece after the last pair is the last line; when it is
    // empty, only where a closing break adds a line.
    // With returnBeforeEveryLineFeed every line feed gets a carriage return, so one already there stays
    // at the end of its line.
    static std::vector<CString> SplitLines(const CString& text, bool closingBreakAddsLine = true,
                                           bool returnBeforeEveryLineFeed = false);
    // Format 4.10 draws no empty line after a closing break; the later formats do.
    void SetClosingBreakAddsLine(bool adds) { m_closingBreakAddsLine = adds; }
    // Format 2.60's message texts: every line at the height of its own extent (else of the widest
    // line's, with the line spacing), and a carriage return before every line feed.
    void SetLinesAtOwnHeight(bool own) { m_linesAtOwnHeight = own; }
    void SetReturnBeforeEveryLineFeed(bool every) { m_returnBeforeEveryLineFeed = every; }
    static std::vector<CString> SplitCharacters(const CString& line, UINT codePage);
    static bool IsDoubleByteCodePage(int codePage);
    // Top-down DIB rows of the given stride packed as described above; bits past the width are 0.
    static std::vector<uint8_t> PackRows(const uint8_t* rows, int width, int height, int stride);
    static int PackedRowBytes(int width) { return (width + 7) / 8; }

private:
    struct Layout
    {
        int width = 1;
        int height = 1;
        int lineHeight = 0;
        int cellWidth = 0;
    };

    Layout Measure(HDC dc, const std::vector<CString>& lines, const TextBitmapFont& font,
                   BOOL vertical) const;
    static int RightOverhang(HDC dc, const CString& line, UINT codePage);
    static int CellWidth(HDC dc, const std::vector<CString>& lines, UINT codePage);
    static SIZE Extent(HDC dc, const CString& text);
    void DrawHorizontal(HDC dc, const std::vector<CString>& lines, const TextBitmapFont& font,
                        const Layout& layout, int alignment) const;
    void DrawVertical(HDC dc, const std::vector<CString>& lines, const TextBitmapFont& font,
                      const Layout& layout) const;
    static std::vector<uint8_t> ReadPixels(HDC dc, HBITMAP bitmap, const Layout& layout);
    static std::vector<uint8_t> ReadBottomUpRows(HDC dc, HBITMAP bitmap, const Layout& layout);

    bool m_closingBreakAddsLine = true;
    bool m_linesAtOwnHeight = false;
    bool m_returnBeforeEveryLineFeed = false;
};
