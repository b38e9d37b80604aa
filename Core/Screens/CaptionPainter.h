// Paints text over a window's caption in fonts of its own: the window whose caption it is (a screen
// frame's own, or the main window's when the frame is maximised into it), its window context and the
// two fonts a caption mixes, the system caption font and a screen's title font, all released with it.
#pragma once
#include <windows.h>

#include "CString.h"

struct CaptionPainter
{
    HWND target = nullptr;
    HDC dc = nullptr;
    HFONT captionFont = nullptr;
    HFONT titleFont = nullptr;

    CaptionPainter() = default;
    ~CaptionPainter();
    CaptionPainter(const CaptionPainter&) = delete;
    CaptionPainter& operator=(const CaptionPainter&) = delete;

    // The system's caption font as a LOGFONT, and as a new font (the stock GUI font when the system
    // does not say).
    static LOGFONTA SystemCaptionLogFont();
    static HFONT SystemCaptionFont();

    int TextWidth(HFONT font, const CString& text) const;
    int AverageCharWidth(HFONT font) const;
    void Draw(HFONT font, const CString& text, RECT area, UINT flags) const;
};
