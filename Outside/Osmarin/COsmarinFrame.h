// The main frame while no project is open: the model-independent core's menu and icon, and a clean
// empty client area that says no project is open. Its commands reach the application object, which
// offers them to the core first.
#pragma once

#include "CFrameWnd.h"

class COsmarinFrame : public CFrameWnd
{
public:
    // construction
    COsmarinFrame() = default;

    // The text of the empty client area (from the string resources).
    static CString EmptyAreaText();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
