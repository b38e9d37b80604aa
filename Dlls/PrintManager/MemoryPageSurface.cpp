#include "MemoryPageSurface.h"

bool MemoryPageSurface::CreateContext(const PrintSettings&)
{
    if (m_createFails)
        return false;
    m_dc = CreateCompatibleDC(nullptr);
    return m_dc != nullptr;
}

int MemoryPageSurface::GetDeviceCaps(int index)
{
    switch (index)
    {
    case HORZRES:
        return m_page.width;
    case VERTRES:
        return m_page.height;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_page.dotsPerInch;
    case PHYSICALOFFSETY:
        return m_page.physicalOffsetY;
    default:
        return PrinterSurface::GetDeviceCaps(index);
    }
}

int MemoryPageSurface::StartDocument(LPCSTR)
{
    if (m_startAnswer > 0)
        ++m_documents;
    return m_startAnswer;
}

int MemoryPageSurface::EndDocument()
{
    return 1;
}

int MemoryPageSurface::AbortDocument()
{
    ++m_aborted;
    return 1;
}

int MemoryPageSurface::StartPage()
{
    ++m_pagesStarted;
    m_pageOpen = true;
    return 1;
}

int MemoryPageSurface::EndPage()
{
    ++m_pagesEnded;
    m_pageOpen = false;
    return 1;
}

void MemoryPageSurface::WriteText(int x, int y, const CString& text)
{
    PrinterSurface::WriteText(x, y, text);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(m_dc, &metrics);
    Keep({"text", m_pagesStarted, x, y, 0, 0, static_cast<LPCSTR>(text), static_cast<int>(metrics.tmHeight)});
}

void MemoryPageSurface::WriteLabel(const CString& text, RECT& rect, UINT format)
{
    PrinterSurface::WriteLabel(text, rect, format);
    Keep({"label", m_pagesStarted, rect.left, rect.top, rect.right, rect.bottom, static_cast<LPCSTR>(text)});
}

void MemoryPageSurface::Line(int x1, int y1, int x2, int y2)
{
    PrinterSurface::Line(x1, y1, x2, y2);
    Keep({"line", m_pagesStarted, x1, y1, x2, y2, ""});
}

void MemoryPageSurface::StretchDIBits(int x, int y, int width, int height, int sourceWidth, int sourceHeight,
                                      const void* bits, const BITMAPINFO& info)
{
    PrinterSurface::StretchDIBits(x, y, width, height, sourceWidth, sourceHeight, bits, info);
    Keep({"picture", m_pagesStarted, x, y, width, height, ""});
}

void MemoryPageSurface::Keep(Item item)
{
    if (m_keepItems)
        m_items.push_back(std::move(item));
}
