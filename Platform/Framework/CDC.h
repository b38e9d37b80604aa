// A device context over an HDC: memory contexts, selection of GDI objects, lines, shapes, paths,
// region fills, flood fill, bit transfers and text. A context made by CreateCompatibleDC is
// deleted with the wrapper; one taken with Attach is released by Detach. FromHandle gives a
// temporary wrapper per handle (user-interface thread), freed by DeleteTempMap.
#pragma once
#include <windows.h>

#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"

class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;

class FRAMEWORK_API CDC : public CObject
{
public:
    // construction
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    BOOL Attach(HDC hDC);
    HDC Detach();
    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();

    // attributes
    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    int GetDeviceCaps(int index) const;
    COLORREF GetNearestColor(COLORREF colour) const;
    int GetClipBox(LPRECT rect) const;
    COLORREF GetPixel(int x, int y) const;

    // selection: each answers the object that was selected before, as a temporary handle
    HGDIOBJ SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ SelectStockObject(int index);
    int SetROP2(int drawMode);
    int GetROP2() const;
    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF SetTextColor(COLORREF colour);
    int SetTextCharacterExtra(int extra);
    UINT SetTextAlign(UINT flags);
    int SetStretchBltMode(int mode);
    int SaveDC();
    BOOL RestoreDC(int savedDC);
    CPoint SetViewportOrg(int x, int y);
    CPoint OffsetViewportOrg(int width, int height);

    // lines and shapes
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    BOOL Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    // A radial line from the current position to the arc's start, then the arc, counter-clockwise
    // with the y axis up; the current position ends at the arc's end.
    BOOL AngleArc(int x, int y, int radius, float startAngle, float sweepAngle);
    void FillRect(LPCRECT rect, CBrush* brush);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL ExtFloodFill(int x, int y, COLORREF colour, UINT fillType);
    COLORREF SetPixel(int x, int y, COLORREF colour);

    // paths
    BOOL BeginPath();
    BOOL EndPath();
    BOOL StrokePath();

    // bit transfers and text
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop);
    BOOL TextOut(int x, int y, const char* text, int length);
    int DrawText(const char* text, int length, LPRECT rect, UINT format);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT length, const int* widths);
    CSize TabbedTextOut(int x, int y, const char* text, int length, int tabCount, const int* tabStops,
                        int tabOrigin);
    BOOL GrayString(CBrush* brush, GRAYSTRINGPROC outputFunction, LPARAM data, int length, int x, int y,
                    int width, int height);
    int Escape(int escape, int count, LPCSTR input, LPVOID output);
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT rect) const;
    CSize GetTextExtent(const char* text, int length) const;
    BOOL GetTextMetrics(TEXTMETRICA* metrics) const;

private:
    BOOL m_ownsHandle = FALSE;
};
