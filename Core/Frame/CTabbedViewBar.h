// A resizable docking bar that hosts several views, one a tab: the views are made from their
// runtime classes inside the bar, only the selected tab's view shows, and a tab strip
// (CWindowTabCtrl, id 1000) at the bar's bottom switches between them. The bar owns the views.
#pragma once
#include "CList.h"
#include "Frame/CControlBarEx.h"

class CWindowTabCtrl;
struct CCreateContext;

struct ViewTab
{
    CWnd* m_pView = nullptr; // owned: destroyed with the tab (a view deletes itself with its window)
    HWND m_hView = nullptr;
    CString m_label;
    CString m_toolTipText;
    int m_toolTipId = 0;
};

class CTabbedViewBar : public CControlBarEx
{
public:
    static constexpr UINT kTabCtrlId = 1000;

    CTabbedViewBar();
    ~CTabbedViewBar() override;

    // A view of the class in a new tab, made current; FALSE (and no tab) when it cannot be made.
    BOOL AddView(LPCSTR label, CRuntimeClass* viewClass, int image = 0, CCreateContext* context = nullptr);
    void SetActiveView(int index);
    void SetActiveViewByClass(CRuntimeClass* viewClass);
    CWnd* GetActiveView() const { return m_pActiveView; }
    CWnd* GetView(int index) const;
    CWnd* GetViewByClass(CRuntimeClass* viewClass) const;
    CString GetLabel(int index) const;
    // The label of the first view of the class; empty when there is none.
    CString GetLabelByClass(CRuntimeClass* viewClass) const;
    BOOL RemoveView(int index);
    BOOL RemoveViewByClass(CRuntimeClass* viewClass);
    // Takes the tab's entry out of the bar's list only: its view and its tab in the strip stay.
    BOOL RemoveTabEntry(int index);
    void SetToolTipText(int index, LPCSTR text);
    void SetToolTipTextByClass(CRuntimeClass* viewClass, LPCSTR text);
    // The strip's images (TCM_SETIMAGELIST); the previous list, which the caller keeps owning.
    HIMAGELIST SetImageList(HIMAGELIST images);
    // The strip's window style: bits removed, then bits added (flags as CWnd::ModifyStyle takes them).
    BOOL ModifyTabStyle(DWORD remove, DWORD add, UINT flags = 0);
    // The tab control's tool-tip control (null when it has none).
    HWND GetTabToolTip() const { return m_hTabToolTip; }
    void SetSettingsText(LPCSTR text);
    int GetTabCount() const { return static_cast<int>(m_tabs.GetCount()); }
    int GetCurrentIndex() const { return m_currentIndex; }
    CSize GetClientSize() const { return m_clientSize; }
    CWindowTabCtrl* GetTabCtrl() const { return m_pTabCtrl; }

    void GetInsideRect(CRect& rect) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Whether the view takes every key message straight from the bar (the tree and text views).
    virtual BOOL TakesEveryKey(CWnd* view) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA createStruct);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
    // A click on the bar outside the strip goes to the strip, moved by what its docking hides of it.
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    DECLARE_MESSAGE_MAP()

    ViewTab* TabAt(int index) const;
    int IndexOfClass(CRuntimeClass* viewClass) const;
    void PlaceViews(int bottomAllowance);
    void PassToTabCtrl(UINT message, UINT flags, CPoint point);
    // The tab control's tool-tip tools: one a tab, numbered as the tabs are, with their tip texts.
    void AddToolTipTool(int id, const CString& text);
    void SetToolTipToolText(int id, const CString& text);
    void RenumberToolTipTools();

    int m_currentIndex = 0;
    int m_toolTipCount = 0;
    CWindowTabCtrl* m_pTabCtrl = nullptr;
    CWnd* m_pActiveView = nullptr;
    CList<ViewTab*, ViewTab*> m_tabs;
    CSize m_clientSize = CSize(100, 100);
    HWND m_hTabToolTip = nullptr;
};
