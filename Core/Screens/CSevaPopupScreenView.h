// The editing view of a popup screen: a base screen's view that draws the popup's title bar when the
// screen has one, and keeps points and dragged objects below it.
#pragma once
#include "Screens/CSevaScreenView.h"

class CSevaPopupScreenView : public CSevaScreenView
{
    DECLARE_DYNCREATE(CSevaPopupScreenView)
public:
    CSevaPopupScreenView() = default;

    void OnInitialUpdate() override;
    void SetTrackPoint(const CPoint& point) override;
    // The title bar, and the row y = 0, lie outside the draw area.
    BOOL IsInDrawArea(const CPoint& point) override;
    void ClampToDrawArea(CPoint& point) override;

protected:
    void OnDraw(HDC hDC) override;

private:
    // The title bar's height while the screen shows one, else 0.
    int TitleBarHeight() const;
};
