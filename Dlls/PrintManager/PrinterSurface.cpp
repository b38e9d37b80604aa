/*
 * Wraps one GDI device context and the document, page and drawing calls made on it. CreateContext
 * has to succeed first, because the other calls work on the handle it stores. The document is then
 * started, its pages are started and ended in turn, and the document is ended or aborted before
 * the context is deleted.
 */
#include "PrinterSurface.h"

#include "Records/Print/PrintSettings.h"

PrinterSurface::~PrinterSurface()
{
    // In a destructor a virtual call runs this class's own version, so an override of
    // DeleteContext in a derived class is not reached from here.
    DeleteContext();
}

bool PrinterSurface::CreateContext(const PrintSettings& settings)
{
    // An empty name becomes null, which CreateDC treats as not given. The pointers lead into the
    // settings' own strings and are used only during the call below.
    auto text = [](const CString& value) -> LPCSTR
    { return value.IsEmpty() ? nullptr : static_cast<LPCSTR>(value); };
    m_dc = CreateDCA(text(settings.m_DriverName), text(settings.m_PrinterName), text(settings.m_PortName),
                     settings.m_PrinterSettings);
    return m_dc != nullptr;
}

void PrinterSurface::DeleteContext()
{
    if (m_dc != nullptr)
        DeleteDC(m_dc);
    // Cleared so that HasContext answers false and a second call, such as the destructor's, does
    // not delete the handle again.
    m_dc = nullptr;
}

int PrinterSurface::GetDeviceCaps(int index)
{
    // The leading :: picks the Windows function; without it the method would call itself.
    return ::GetDeviceCaps(m_dc, index);
}

int PrinterSurface::StartDocument(LPCSTR documentName)
{
    // Zeroed, so no output file is named and the job goes to the device of the context.
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = documentName;
    return StartDocA(m_dc, &info);
}

int PrinterSurface::EndDocument()
{
    return EndDoc(m_dc);
}

int PrinterSurface::AbortDocument()
{
    return AbortDoc(m_dc);
}

int PrinterSurface::StartPage()
{
    return ::StartPage(m_dc);
}

int PrinterSurface::EndPage()
{
    return ::EndPage(m_dc);
}

HGDIOBJ PrinterSurface::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_dc, object);
}

void PrinterSurface::SetTransparentBackground()
{
    SetBkMode(m_dc, TRANSPARENT);
}

bool PrinterSurface::ReadTextMetrics(TEXTMETRICA& metrics)
{
    // The metrics describe the font selected at this moment, so a font has to be selected before
    // they are read.
    return GetTextMetricsA(m_dc, &metrics) != FALSE;
}

void PrinterSurface::WriteText(int x, int y, const CString& text)
{
    TextOutA(m_dc, x, y, text, text.GetLength());
}

void PrinterSurface::WriteLabel(const CString& text, RECT& rect, UINT format)
{
    DrawTextA(m_dc, text, text.GetLength(), &rect, format);
}

void PrinterSurface::Line(int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end point, so the pixel at x2, y2 is not drawn.
    MoveToEx(m_dc, x1, y1, nullptr);
    LineTo(m_dc, x2, y2);
}

void PrinterSurface::StretchDIBits(int x, int y, int width, int height, int sourceWidth, int sourceHeight,
                                   const void* bits, const BITMAPINFO& info)
{
    ::StretchDIBits(m_dc, x, y, width, height, 0, 0, sourceWidth, sourceHeight, bits, &info, DIB_RGB_COLORS,
                    SRCCOPY);
}
