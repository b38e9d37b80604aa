// A bar divided into coloured segments whose widths follow a list of values, above a ruler of eleven
// intervals. The user drags the boundary between two segments; the bar then takes the values back from
// the widths (each segment within its limits) and sends WM_MEMBAR_BOUNDARY_MOVED to its parent.
// It is attached to a static control of a dialog; since a static lets mouse input through to the
// dialog, the dialog forwards its button and move messages to ForwardButtonDown, ForwardMouseMove and
// ForwardButtonUp.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CWnd.h"

// Sent to the parent after every accepted move: wParam the DWORD array of the values, lParam the
// segment whose right boundary moved.
constexpr UINT WM_MEMBAR_BOUNDARY_MOVED = 2048;

class CPartitionBar : public CWnd
{
public:
    // The whole value scale that the client width less the margins stands for.
    static constexpr uint32_t kFullScale = 235520;
    // The fixed margins: segments start 4 pixels in and end 25 pixels above the bottom, where the
    // ruler strip runs to 5 pixels above it.
    static constexpr int kMargin = 4;
    static constexpr int kRulerTop = 25;
    static constexpr int kRulerBottom = 5;
    static constexpr int kRulerIntervals = 11;

    CPartitionBar() = default;

    // Accepted only when count matches both arrays and is not 0; lays the segments out but does not
    // repaint (the caller invalidates).
    bool SetData(int count, const std::vector<COLORREF>& colours, const std::vector<DWORD>& values);
    // Takes the first SegmentCount values, lays out and redraws at once.
    void SetValues(const DWORD* values);
    // Stores a x b, or b x 29165 when a is 0; kept for the parent, not used here.
    void SetCapacity(int a, int b);

    // point in screen coordinates: TRUE on a draggable boundary, which becomes DragIndex.
    BOOL HitTest(POINT point);
    // point in screen coordinates: moves the boundary of the last successful HitTest towards it.
    void DragTo(POINT point);

    // The parent's mouse handlers, in the parent's client coordinates. A press on a boundary starts a
    // drag (resize cursor, capture); moves with the button held drag it, moves without show the
    // resize cursor over a boundary; the release ends the drag. Each answers whether it handled it.
    bool ForwardButtonDown(HWND parent, POINT clientPoint);
    bool ForwardMouseMove(HWND parent, POINT clientPoint, bool buttonDown);
    bool ForwardButtonUp(HWND parent);
    bool IsDragging() const { return m_dragging; }

    void Layout();
    void Draw(HDC dc);

    // The arithmetic, apart from the window so that it can be checked by itself.
    // Segment rectangles within the client rectangle; all values 0 give equal widths.
    static std::vector<RECT> LayoutSegments(const RECT& client, const std::vector<DWORD>& values);
    // A segment's value for its width; false (value left alone) when the client is too narrow to
    // stand for the scale.
    static bool ValueOfWidth(int segment, int width, int clientWidth, DWORD& value);
    // The value limited by its segment: 0 at most 233200, 1 at most 233240, 3 within 2048..16384,
    // 4 within 128..1024; the others unlimited.
    static DWORD LimitValue(int segment, DWORD value);
    // Whether the boundary of the segment with value v may move by diff.
    static bool CanMove(int segment, DWORD value, int diff);

    // attributes
    int32_t m_SegmentCount = 0;
    std::vector<COLORREF> m_SegmentColors;
    std::vector<DWORD> m_SegmentValues;
    std::vector<RECT> m_SegmentRects;
    int32_t m_DragIndex = -1;
    int32_t m_Capacity = 0;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void DrawSegment(HDC dc, const RECT& rect, COLORREF colour);
    void RecomputeValues();
    void Redraw();

    bool m_dragging = false;
    HCURSOR m_keptCursor = nullptr;
};
