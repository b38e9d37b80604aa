#include "CDC.h"

#include <map>
#include <memory>

#include "CBrush.h"
#include "CGdiObject.h"
#include "CRgn.h"
#include "MessageMap.h"

namespace
{
// The temporary wrappers of FromHandle, one per handle; device contexts are used on the
// user-interface thread only.
std::map<HDC, std::unique_ptr<CDC>> t_temporaryDCs;

CDC* TemporaryDC(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

// Erase-background handlers receive their CDC through the message map as soon as this unit is loaded.
struct DCFromHandleHook
{
    DCFromHandleHook() { afxDCFromHandle = &TemporaryDC; }
} g_hook;
} // namespace

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC != nullptr)
        return FALSE;
    m_hDC = ::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr);
    m_ownsHandle = m_hDC != nullptr;
    return m_ownsHandle;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    BOOL owned = m_ownsHandle;
    HDC hDC = Detach();
    return owned ? ::DeleteDC(hDC) : TRUE;
}

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr || m_hDC != nullptr)
        return FALSE;
    m_hDC = hDC;
    m_ownsHandle = FALSE;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    m_ownsHandle = FALSE;
    return hDC;
}

CDC* CDC::FromHandle(HDC hDC)
{
    if (hDC == nullptr)
        return nullptr;
    std::unique_ptr<CDC>& entry = t_temporaryDCs[hDC];
    if (!entry)
    {
        entry = std::make_unique<CDC>();
        entry->Attach(hDC);
    }
    return entry.get();
}

void CDC::DeleteTempMap()
{
    t_temporaryDCs.clear();
}

int CDC::GetDeviceCaps(int index) const
{
    return ::GetDeviceCaps(m_hDC, index);
}

COLORREF CDC::GetNearestColor(COLORREF colour) const
{
    return ::GetNearestColor(m_hDC, colour);
}

int CDC::GetClipBox(LPRECT rect) const
{
    return ::GetClipBox(m_hDC, rect);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}

HGDIOBJ CDC::SelectObject(CGdiObject* object)
{
    return object != nullptr ? SelectObject(object->GetSafeHandle()) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    if (m_hDC == nullptr || object == nullptr)
        return nullptr;
    return ::SelectObject(m_hDC, object);
}

HGDIOBJ CDC::SelectStockObject(int index)
{
    return SelectObject(::GetStockObject(index));
}

int CDC::SetROP2(int drawMode)
{
    return ::SetROP2(m_hDC, drawMode);
}

int CDC::GetROP2() const
{
    return ::GetROP2(m_hDC);
}

int CDC::SetBkMode(int mode)
{
    return ::SetBkMode(m_hDC, mode);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return ::SetBkColor(m_hDC, colour);
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return ::SetTextColor(m_hDC, colour);
}

UINT CDC::SetTextAlign(UINT flags)
{
    return ::SetTextAlign(m_hDC, flags);
}

int CDC::SetTextCharacterExtra(int extra)
{
    return ::SetTextCharacterExtra(m_hDC, extra);
}

int CDC::SetStretchBltMode(int mode)
{
    return ::SetStretchBltMode(m_hDC, mode);
}

int CDC::SaveDC()
{
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int savedDC)
{
    return ::RestoreDC(m_hDC, savedDC);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT previous = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return CPoint(previous.x, previous.y);
}

CPoint CDC::OffsetViewportOrg(int width, int height)
{
    POINT previous = {0, 0};
    ::OffsetViewportOrgEx(m_hDC, width, height, &previous);
    return CPoint(previous.x, previous.y);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous = {0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    return points != nullptr && count > 1 && ::Polyline(m_hDC, points, count);
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    return points != nullptr && count > 1 && ::Polygon(m_hDC, points, count);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    return ::RoundRect(m_hDC, left, top, right, bottom, width, height);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    return ::Arc(m_hDC, left, top, right, bottom, startX, startY, endX, endY);
}

BOOL CDC::AngleArc(int x, int y, int radius, float startAngle, float sweepAngle)
{
    return ::AngleArc(m_hDC, x, y, static_cast<DWORD>(radius), startAngle, sweepAngle);
}

BOOL CDC::Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    return ::Pie(m_hDC, left, top, right, bottom, startX, startY, endX, endY);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (rect != nullptr && brush != nullptr && brush->GetSafeHandle() != nullptr)
        ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->GetSafeHandle()));
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    if (region == nullptr || brush == nullptr || region->GetSafeHandle() == nullptr ||
        brush->GetSafeHandle() == nullptr)
        return FALSE;
    return ::FillRgn(m_hDC, static_cast<HRGN>(region->GetSafeHandle()), static_cast<HBRUSH>(brush->GetSafeHandle()));
}

BOOL CDC::ExtFloodFill(int x, int y, COLORREF colour, UINT fillType)
{
    return ::ExtFloodFill(m_hDC, x, y, colour, fillType);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    return ::SetPixel(m_hDC, x, y, colour);
}

BOOL CDC::BeginPath()
{
    return ::BeginPath(m_hDC);
}

BOOL CDC::EndPath()
{
    return ::EndPath(m_hDC);
}

BOOL CDC::StrokePath()
{
    return ::StrokePath(m_hDC);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, width, height, source != nullptr ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, source != nullptr ? source->m_hDC : nullptr, sourceX, sourceY,
                        sourceWidth, sourceHeight, rop);
}

BOOL CDC::TextOut(int x, int y, const char* text, int length)
{
    return ::TextOutA(m_hDC, x, y, text, length);
}

int CDC::DrawText(const char* text, int length, LPRECT rect, UINT format)
{
    return ::DrawTextA(m_hDC, text, length, rect, format);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT length, const int* widths)
{
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, length, widths);
}

CSize CDC::TabbedTextOut(int x, int y, const char* text, int length, int tabCount, const int* tabStops,
                         int tabOrigin)
{
    const LONG extent = ::TabbedTextOutA(m_hDC, x, y, text, length, tabCount, tabStops, tabOrigin);
    return CSize(LOWORD(extent), HIWORD(extent));
}

BOOL CDC::GrayString(CBrush* brush, GRAYSTRINGPROC outputFunction, LPARAM data, int length, int x, int y,
                     int width, int height)
{
    HBRUSH handle = brush != nullptr ? static_cast<HBRUSH>(brush->GetSafeHandle()) : nullptr;
    return ::GrayStringA(m_hDC, handle, outputFunction, data, length, x, y, width, height);
}

int CDC::Escape(int escape, int count, LPCSTR input, LPVOID output)
{
    return ::Escape(m_hDC, escape, count, input, output);
}

BOOL CDC::PtVisible(int x, int y) const
{
    return ::PtVisible(m_hDC, x, y);
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    return ::RectVisible(m_hDC, rect);
}

CSize CDC::GetTextExtent(const char* text, int length) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    return CSize(size);
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* metrics) const
{
    return ::GetTextMetricsA(m_hDC, metrics);
}
