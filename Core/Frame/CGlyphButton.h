// A small button drawn into another window: an arrow, a spin pair, an ellipsis or a cross, in the
// classic push-button look or the flat highlight look, with its own click loop (and the spin pair's
// auto-repeat) and hover tracking for the window that hosts it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CRect.h"

class CDC;
class CWnd;

class CGlyphButton
{
public:
    // the glyph kind, in the low byte
    static constexpr uint16_t kTriangleUp = 1;
    static constexpr uint16_t kTriangleDown = 2;
    static constexpr uint16_t kSpin = 5;
    static constexpr uint16_t kEllipsis = 7;
    static constexpr uint16_t kCross = 8;
    static constexpr uint16_t kKindMask = 0xFF;
    // the state flags
    static constexpr uint16_t kDisabled = 0x100;
    static constexpr uint16_t kBorder = 0x200;
    static constexpr uint16_t kNonClient = 0x400;
    static constexpr uint16_t kHighlightLook = 0x800;
    static constexpr uint16_t kLowerPressed = 0x1000;
    static constexpr uint16_t kUpperPressed = 0x2000;
    static constexpr uint16_t kHovered = 0x4000;
    static constexpr uint16_t kPressedMask = kLowerPressed | kUpperPressed;
    static constexpr UINT_PTR kHoverTimer = 54321;
    static constexpr UINT kHoverInterval = 300;
    static constexpr UINT_PTR kRepeatTimer = 54322;
    static constexpr UINT kRepeatInterval = 100;

    CGlyphButton(uint16_t flags, const CRect& rect) : m_flags(flags), m_rect(rect) {}

    uint16_t Flags() const { return m_flags; }
    void SetFlags(uint16_t flags) { m_flags = flags; }
    const CRect& Rect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    // Draws with the flags given, or the button's own when they are 0.
    void Draw(CDC& dc, uint16_t flags = 0) const;
    // Runs the click loop from a press at the point: the kind with the pressed half when the button
    // is released over it, else 0. A spin pair sends notifyCode (when not 0) to the window's parent
    // every 100 ms while it is held.
    int TrackClick(CWnd& window, const CPoint& point, UINT notifyCode = 0);
    // The pointer at the point of the host window: with the highlight look, entering shows the hover
    // and leaving takes it away.
    void TrackHover(CWnd& window, const CPoint& point);
    // The hover timer: a pointer that has left the window without a move there is told as one.
    void OnHoverTimer(CWnd& window) const;

private:
    uint16_t PressedHalfAt(const CPoint& point) const;
    void DrawFace(CDC& dc, uint16_t flags) const;
    void DrawGlyph(CDC& dc, uint16_t flags) const;
    void Redraw(CWnd& window) const;

    uint16_t m_flags;
    CRect m_rect;
};
