// The small frame of a floating resizable bar: a press on its caption drags the bar through the
// bar's drag context, a double click docks it back, a press on its sizing border resizes it.
#pragma once
#include "CMiniDockFrameWnd.h"

class CControlBarEx;

class CMiniDockFrameWndEx : public CMiniDockFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWndEx)
public:
    // The first bar of the frame's dock bar when it is a resizable bar and the dock bar holds one.
    CControlBarEx* SingleSizingBar();

protected:
    afx_msg LRESULT OnNcLButtonDown(WPARAM hitTest, LPARAM point);
    afx_msg LRESULT OnNcLButtonDblClk(WPARAM hitTest, LPARAM point);
    afx_msg LRESULT OnMButtonDblClk(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
