// A tool bar along the top of its frame: the platform's tool bar control, flat, without a divider.
// Its buttons come from a tool bar resource (version 1: the button width and height, the count and
// one command id a button, 0 for a separator) and the bitmap of the same number. A button can be
// turned into a gap of a given width, over which the frame places a control of its own. At idle
// (WM_IDLEUPDATECMDUI) the buttons and the controls on the bar ask their frame's update handlers for
// their state. A frame that docks the bar keeps it along its top edge (CFrameWnd::DockControlBar).
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "ControlBarIds.h"
#include "ControlBarStyles.h"
#include "CRect.h"
#include "CWnd.h"

class CFrameWnd;

class FRAMEWORK_API CToolBar : public CWnd
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    // construction
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: the control's TBSTYLE_ bits; dwStyle: window bits and the bar's CBRS_ bits.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the tool bar resource and its bitmap, from the resource module; FALSE when the
    // resource is missing or not of version 1.
    BOOL LoadToolBar(UINT nIDResource);

    // attributes
    int GetCount() const;
    // The index of the button with the command, -1 when none has it.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The button's rectangle in the bar's client coordinates.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // nStyle: TBSTYLE_ bits; for a separator (TBSTYLE_SEP) iImage is the gap's width in pixels.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    UINT GetButtonStyle(int nIndex) const;
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    // The sides the bar may dock to (CBRS_ALIGN_ bits).
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // The height the bar takes along its frame's edge.
    int CalcHeight() const;

    // operations
    // Every tool bar among the window's descendants updates its buttons and controls; the idle
    // loop calls this for the main window.
    static void UpdateBarsOf(HWND hWndTop, BOOL bDisableIfNoHndler);
    // Each button and each control on the bar asks the target's update handlers for its state.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    // The commands of the controls on the bar go to the frame, as the buttons' own do.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
};
