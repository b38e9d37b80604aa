// The narrow set of GDI calls the printer device draws through: the device context and its document
// and pages, the caps the layout is computed from, text, lines, fonts and DIB transfers. The printer
// form works on a printer DC; the memory form (MemoryPageSurface) on a memory DC with a page of its own,
// so the layout also runs without a spooler.
#pragma once
#include <windows.h>

#include "CString.h"

class PrintSettings;

class PrinterSurface
{
public:
    virtual ~PrinterSurface();

    // the device context and its document
    virtual bool CreateContext(const PrintSettings& settings); // CreateDCA of the settings' printer
    virtual void DeleteContext();
    virtual int GetDeviceCaps(int index);
    virtual int StartDocument(LPCSTR documentName); // StartDoc's answer
    virtual int EndDocument();
    virtual int AbortDocument();
    virtual int StartPage();
    virtual int EndPage();
    bool HasContext() const { return m_dc != nullptr; }

    // drawing
    HGDIOBJ SelectObject(HGDIOBJ object);
    void SetTransparentBackground();
    bool ReadTextMetrics(TEXTMETRICA& metrics);
    virtual void WriteText(int x, int y, const CString& text);
    virtual void WriteLabel(const CString& text, RECT& rect, UINT format);
    virtual void Line(int x1, int y1, int x2, int y2);
    virtual void StretchDIBits(int x, int y, int width, int height, int sourceWidth, int sourceHeight,
                               const void* bits, const BITMAPINFO& info);

protected:
    HDC m_dc = nullptr;
};
