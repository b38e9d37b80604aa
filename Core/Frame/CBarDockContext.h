// The drag context of the resizable bars (CControlBarEx): a press on a bar or on its floating
// frame's caption drags it; on release it docks into the sizing dock bar under it (never into an
// ordinary dock bar) with its normal size restored, or floats. Escape or the right button cancels
// and leaves the bar where it was.
#pragma once
#include "CDockContext.h"

class CDockBar;
class CSizeDockBarEx;

class CBarDockContext : public CDockContext
{
public:
    explicit CBarDockContext(CControlBar* bar) : CDockContext(bar) {}

    BOOL StartDrag(CPoint point) override;
    void ToggleDocking() override;
    // The dock style the drag rectangles can dock to now, 0 for none.
    DWORD CanDockHere();
    // The first visible sizing dock bar of the style that the rectangle meets, and its style.
    DWORD CanDock(CRect rect, DWORD dockStyle, CDockBar** dockBar);
    CDockBar* GetDockBar(DWORD style);
    // Docks the bar (restored to its normal size) into the dock bar, or its side's when null.
    void DockBar(CControlBar* bar, CDockBar* dockBar, LPCRECT rect);

protected:
    BOOL Track();
    void Move(CPoint point);
    void EndDrag();
};
