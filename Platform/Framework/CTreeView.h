// A view that is a tree-view control: its window is of the tree-view class, painted and driven by
// the control itself.
#pragma once
#include "CView.h"
#include <commctrl.h>

class FRAMEWORK_API CTreeView : public CView
{
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView() = default;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override; // the tree-view window class

protected:
    afx_msg void OnPaint(); // the control paints itself
    DECLARE_MESSAGE_MAP()
};
