// A tool bar along the top of its frame: the platform's tool bar control, flat, without a divider.
// The frames that keep one place their own controls on it; the bar only gives them a strip.
#pragma once
#include "ControlBarIds.h"
#include "CWnd.h"

class FRAMEWORK_API CToolBar : public CWnd
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_TOOLBAR);
};
