// The child frame of a Seva screen window: answers the frame requests about its view.
#pragma once
#include "Screens/CChildFrame.h"

class CSevaChildFrame : public CChildFrame
{
    DECLARE_DYNCREATE(CSevaChildFrame)
public:
    CSevaChildFrame() = default;

protected:
    // lParam HWND*: the active view's window, null when there is none; answers 1.
    afx_msg LRESULT OnGetViewWindow(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
