#include "Screens/CaptionPainter.h"


CaptionPainter::~CaptionPainter()
{
    if (captionFont != nullptr)
        ::DeleteObject(captionFont);
    if (titleFont != nullptr)
        ::DeleteObject(titleFont);
    if (dc != nullptr)
        ::ReleaseDC(target, dc);
}

LOGFONTA CaptionPainter::SystemCaptionLogFont()
{
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    {
        LOGFONTA font = {};
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        return font;
    }
    return metrics.lfCaptionFont;
}

HFONT CaptionPainter::SystemCaptionFont()
{
    const LOGFONTA font = SystemCaptionLogFont();
    return ::CreateFontIndirectA(&font);
}

int CaptionPainter::TextWidth(HFONT font, const CString& text) const
{
    HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    ::SelectObject(dc, previous);
    return size.cx;
}

int CaptionPainter::AverageCharWidth(HFONT font) const
{
    HGDIOBJ previous = ::SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, previous);
    return metrics.tmAveCharWidth;
}

void CaptionPainter::Draw(HFONT font, const CString& text, RECT area, UINT flags) const
{
    HGDIOBJ previous = ::SelectObject(dc, font);
    ::DrawTextA(dc, text, text.GetLength(), &area, flags);
    ::SelectObject(dc, previous);
}
