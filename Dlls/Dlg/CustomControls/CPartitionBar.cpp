#include "CustomControls/CPartitionBar.h"

#include "CustomControls/TwoWayGradient.h"

#include <cstdlib>

namespace
{
constexpr float kWidestSegment = 484.0f; // a wider segment is drawn this wide instead:
constexpr float kWideSegmentWidth = 470.0f;
constexpr float kNarrowestSegment = 2.0f;
constexpr int kBoundaryReach = 3; // a boundary is hit strictly within this many pixels
constexpr int kSmallestDragWidth = 3;
constexpr int kCornerEllipse = 10;
constexpr int kSamplesAtMost = 29165;

// The segments' value limits, by segment: {lowest, highest}.
struct ValueLimit
{
    int segment;
    DWORD lowest;
    DWORD highest;
};
constexpr ValueLimit kValueLimits[] = {{0, 0, 233200}, {1, 0, 233240}, {3, 2048, 16384}, {4, 128, 1024}};

// The boundaries that stop: a value at or below 'shrinkFloor' refuses moving left, one at or above
// 'growCeiling' refuses moving right (0: no such stop).
struct MoveStop
{
    int segment;
    DWORD shrinkFloor;
    DWORD growCeiling;
};
constexpr MoveStop kMoveStops[] = {{0, 0, 20480}, {1, 0, 120680}, {3, 2048, 16384}, {4, 128, 1024}};

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}
} // namespace

BEGIN_MESSAGE_MAP(CPartitionBar, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

bool CPartitionBar::SetData(int count, const std::vector<COLORREF>& colours, const std::vector<DWORD>& values)
{
    if (count == 0 || count != static_cast<int>(colours.size()) || count != static_cast<int>(values.size()))
        return false;
    m_SegmentColors = colours;
    m_SegmentValues = values;
    m_SegmentCount = count;
    Layout();
    return true;
}

void CPartitionBar::SetValues(const DWORD* values)
{
    if (values == nullptr)
        return;
    for (int i = 0; i < m_SegmentCount; ++i)
        m_SegmentValues[i] = values[i];
    Layout();
    Redraw();
}

void CPartitionBar::SetCapacity(int a, int b)
{
    m_Capacity = a == 0 ? b * kSamplesAtMost : a * b;
}

std::vector<RECT> CPartitionBar::LayoutSegments(const RECT& client, const std::vector<DWORD>& values)
{
    std::vector<RECT> rects;
    const size_t count = values.size();
    float total = 0.0f;
    for (DWORD value : values)
        total += static_cast<float>(value);
    // Nothing to divide by: every segment counts alike.
    const bool equal = total <= 0.0f;
    if (equal)
        total = static_cast<float>(count);
    const float avail = static_cast<float>(client.right - client.left - 7);
    float x = static_cast<float>(client.left + kMargin);
    float deficit = 0.0f;
    for (size_t i = 0; i < count; ++i)
    {
        const float value = equal ? 1.0f : static_cast<float>(values[i]);
        float w = (avail - deficit) * value / total;
        if (w > kWidestSegment)
            w = kWideSegmentWidth;
        if (w < kNarrowestSegment)
        {
            deficit += kNarrowestSegment - w;
            w = kNarrowestSegment;
        }
        const int left = static_cast<int>(x);
        const int right = i + 1 == count ? static_cast<int>(avail) : static_cast<int>(x + w);
        rects.push_back(RECT{left, client.top + kMargin, right, client.bottom - kRulerTop});
        x = static_cast<float>(right);
    }
    return rects;
}

void CPartitionBar::Layout()
{
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != nullptr)
        GetClientRect(&client);
    m_SegmentRects = LayoutSegments(client, m_SegmentValues);
}

bool CPartitionBar::ValueOfWidth(int segment, int width, int clientWidth, DWORD& value)
{
    const int64_t scaleWidth = clientWidth - 2 * kMargin;
    if (scaleWidth <= 0 || width < 0)
        return false;
    value = LimitValue(segment, static_cast<DWORD>(static_cast<int64_t>(width) * kFullScale / scaleWidth));
    return true;
}

DWORD CPartitionBar::LimitValue(int segment, DWORD value)
{
    for (const ValueLimit& limit : kValueLimits)
        if (limit.segment == segment)
            return value < limit.lowest ? limit.lowest : value > limit.highest ? limit.highest : value;
    return value;
}

bool CPartitionBar::CanMove(int segment, DWORD value, int diff)
{
    for (const MoveStop& stop : kMoveStops)
        if (stop.segment == segment)
            return !((stop.shrinkFloor != 0 && value <= stop.shrinkFloor && diff < 0) ||
                     (value >= stop.growCeiling && diff > 0));
    return true;
}

void CPartitionBar::RecomputeValues()
{
    RECT client;
    GetClientRect(&client);
    const int count = static_cast<int>(m_SegmentRects.size()) < m_SegmentCount
                          ? static_cast<int>(m_SegmentRects.size())
                          : m_SegmentCount;
    for (int i = 0; i < count; ++i)
    {
        DWORD value = 0;
        if (ValueOfWidth(i, Width(m_SegmentRects[i]), Width(client), value))
            m_SegmentValues[i] = value;
    }
}

BOOL CPartitionBar::HitTest(POINT point)
{
    m_DragIndex = -1;
    if (m_hWnd == nullptr)
        return FALSE;
    ::ScreenToClient(m_hWnd, &point);
    for (size_t i = 0; i + 1 < m_SegmentRects.size(); ++i)
    {
        const RECT& rect = m_SegmentRects[i];
        if (std::abs(point.x - rect.right) < kBoundaryReach && point.y > rect.top && point.y < rect.bottom)
        {
            m_DragIndex = static_cast<int32_t>(i);
            return TRUE;
        }
    }
    return FALSE;
}

void CPartitionBar::DragTo(POINT point)
{
    const int count = static_cast<int>(m_SegmentRects.size());
    if (m_DragIndex < 0 || m_DragIndex + 1 >= count || m_hWnd == nullptr)
        return;
    ::ScreenToClient(m_hWnd, &point);
    RECT& dragged = m_SegmentRects[m_DragIndex];
    RECT& last = m_SegmentRects[count - 1];
    const int diff = point.x - dragged.right;
    if (diff == 0 || !CanMove(m_DragIndex, m_SegmentValues[m_DragIndex], diff))
        return;
    if (diff < 0 && Width(dragged) + diff < kSmallestDragWidth)
        return;
    if (diff > 0 && Width(last) - diff < kSmallestDragWidth)
        return;
    dragged.right += diff;
    for (int i = m_DragIndex + 1; i + 1 < count; ++i)
    {
        m_SegmentRects[i].left += diff;
        m_SegmentRects[i].right += diff;
    }
    last.left += diff;
    RecomputeValues();
    ::SendMessageA(::GetParent(m_hWnd), WM_MEMBAR_BOUNDARY_MOVED,
                   reinterpret_cast<WPARAM>(m_SegmentValues.data()), m_DragIndex);
    Redraw();
}

bool CPartitionBar::ForwardButtonDown(HWND parent, POINT clientPoint)
{
    ::ClientToScreen(parent, &clientPoint);
    if (!HitTest(clientPoint))
        return false;
    m_dragging = true;
    HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_SIZEWE));
    if (m_keptCursor == nullptr)
        m_keptCursor = previous;
    ::SetCapture(parent);
    return true;
}

bool CPartitionBar::ForwardMouseMove(HWND parent, POINT clientPoint, bool buttonDown)
{
    POINT screen = clientPoint;
    ::ClientToScreen(parent, &screen);
    if (m_dragging && buttonDown)
    {
        DragTo(screen);
        return true;
    }
    if (m_dragging)
        ForwardButtonUp(parent);
    if (HitTest(screen))
    {
        HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_SIZEWE));
        if (m_keptCursor == nullptr)
            m_keptCursor = previous;
        if (::GetCapture() != parent)
            ::SetCapture(parent);
        return true;
    }
    if (m_keptCursor != nullptr)
    {
        ::SetCursor(m_keptCursor);
        m_keptCursor = nullptr;
    }
    if (::GetCapture() == parent)
        ::ReleaseCapture();
    return false;
}

bool CPartitionBar::ForwardButtonUp(HWND parent)
{
    if (!m_dragging)
        return false;
    m_dragging = false;
    if (m_keptCursor != nullptr)
    {
        ::SetCursor(m_keptCursor);
        m_keptCursor = nullptr;
    }
    if (::GetCapture() == parent)
        ::ReleaseCapture();
    return true;
}

void CPartitionBar::Redraw()
{
    if (m_hWnd == nullptr)
        return;
    HDC dc = ::GetDC(m_hWnd);
    Draw(dc);
    ::ReleaseDC(m_hWnd, dc);
}

void CPartitionBar::Draw(HDC dc)
{
    RECT client;
    GetClientRect(&client);
    HGDIOBJ keptBrush = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
    ::RoundRect(dc, client.left, client.top, client.right, client.bottom, kCornerEllipse, kCornerEllipse);
    ::SelectObject(dc, keptBrush);
    const int step = (Width(client) - 2 * kMargin) / kRulerIntervals;
    for (int k = 0; k <= kRulerIntervals; ++k)
    {
        const int x = client.left + kMargin + k * step;
        ::MoveToEx(dc, x, client.bottom - kRulerBottom, nullptr);
        ::LineTo(dc, x, client.bottom - kRulerTop);
    }
    for (size_t i = 0; i < m_SegmentRects.size() && i < m_SegmentColors.size(); ++i)
        DrawSegment(dc, m_SegmentRects[i], m_SegmentColors[i]);
}

void CPartitionBar::DrawSegment(HDC dc, const RECT& rect, COLORREF colour)
{
    TwoWayGradient::Fill(dc, rect, rect.bottom / 2, colour);
}

void CPartitionBar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Draw(dc);
    ::EndPaint(m_hWnd, &paint);
}
