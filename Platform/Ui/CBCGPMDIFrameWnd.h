// The ribbon MDI frame of the kit. Its layout, from the outside in: the ribbon bar at the top, the
// classic control bars of the top dock area below it, the ribbon status bar at the bottom, the
// auto-hide strips of the sides that have auto-hidden panes, the docked panes (each tab group one
// column on its side, in the order they were docked, outermost first), the MDI tab strip, and the
// MDI client in what is left. Commands go to the active screen window's view and frame first, then
// to this frame's own map, then to the application; the ribbon's and status bar's items ask the same
// route for their states on idle.
#pragma once
#include <vector>

#include "CBCGPDockManager.h"
#include "CBCGPMDITabParams.h"
#include "CMDIFrameWnd.h"
#include "CRect.h"

class CBCGPDockingControlBar;
class CBCGPRibbonBar;
class CBCGPRibbonStatusBar;

class CBCGPMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CBCGPMDIFrameWnd)
public:
    static constexpr int kAutoHideStripSize = 22;
    static constexpr int kMDITabHeight = 24;

    CBCGPMDIFrameWnd();
    ~CBCGPMDIFrameWnd() override;

    // docking
    BOOL EnableDocking(DWORD alignment);
    BOOL EnableAutoHideBars(DWORD alignment, BOOL activateOnMouseClick = FALSE);
    DWORD GetDockingAlignment() const { return m_dwDockAlignment; }
    DWORD GetAutoHideAlignment() const { return m_dwAutoHideAlignment; }
    // Docks the pane to its side (the first side it may dock to that the frame allows) and shows it.
    void DockControlBar(CBCGPDockingControlBar* bar, LPCRECT rect = nullptr);
    void ShowControlBar(CBCGPDockingControlBar* bar, BOOL show, BOOL delay, BOOL activate);
    CBCGPDockManager* GetDockManager() { return &m_dockManager; }
    // The top dock area: classic control bars below the ribbon, each as high as its window.
    void AddTopBar(CWnd* bar);
    void RemoveTopBar(CWnd* bar);

    // MDI tab groups
    void EnableMDITabbedGroups(BOOL enable, const CBCGPMDITabParams& params);
    BOOL AreMDITabs() const { return m_bMDITabs; }
    const CBCGPMDITabParams& GetMDITabParams() const { return m_mdiTabParams; }
    // The MDI children in tab order and the tab rectangle of each (frame client coordinates).
    void GetMDITabs(std::vector<HWND>& children, std::vector<CRect>& tabs) const;

    // the layout's parts
    CBCGPRibbonBar* GetRibbonBar() const;
    CBCGPRibbonStatusBar* GetRibbonStatusBar() const;
    // The docked, laid-out tab groups' leaders in layout order.
    void GetDockedGroups(std::vector<CBCGPDockingControlBar*>& leaders) const;
    // The panes in auto-hide mode and the button rectangle of each in its side's strip.
    void GetAutoHideButtons(std::vector<CBCGPDockingControlBar*>& bars, std::vector<CRect>& buttons) const;

    // A document window came, went, was activated or retitled: the MDI tabs follow (posted once, so
    // that a closing window is gone when they are laid out).
    void OnMDIChildrenChanged();

    void RecalcLayout(BOOL notify = TRUE) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDITabsChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // True when a group moved, or was shown or hidden.
    bool LayoutDockedGroups(CRect& inner);
    void LayoutAutoHideStrips(CRect& inner);
    void CollectMDIChildren(std::vector<HWND>& children) const;

    CBCGPDockManager m_dockManager;
    DWORD m_dwDockAlignment = 0;
    DWORD m_dwAutoHideAlignment = 0;
    std::vector<CBCGPDockingControlBar*> m_dockOrder;
    std::vector<CWnd*> m_topBars;
    BOOL m_bMDITabs = FALSE;
    CBCGPMDITabParams m_mdiTabParams;
    CRect m_mdiTabStrip;
    std::vector<CBCGPDockingControlBar*> m_autoHideBars;
    std::vector<CRect> m_autoHideButtons;
    BOOL m_bTabsChangePosted = FALSE;
};
