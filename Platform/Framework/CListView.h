// A view that is a list-view control: its window is of the list-view class, painted and driven by
// the control itself; GetListCtrl reaches the control's operations on the view's own window.
#pragma once
#include "CListCtrl.h"
#include "CView.h"

class FRAMEWORK_API CListView : public CView
{
    DECLARE_DYNCREATE(CListView)
public:
    CListView() = default;
    ~CListView() override;

    // attributes
    CListCtrl& GetListCtrl() const { return m_listCtrl; }

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override; // the list-view window class

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnNcDestroy();
    afx_msg void OnPaint(); // the control paints itself
    DECLARE_MESSAGE_MAP()

private:
    // A wrapper of the view's window that is not in the window map: the view owns the window.
    mutable CListCtrl m_listCtrl;
};
