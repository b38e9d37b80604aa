// A docking pane of the frame: a child window of the frame with a caption (its window text, a
// close button and an auto-hide pin on the right) above its client area. The frame lays the
// panes out (side, extent, order); the pane keeps what the frame asks of it: the sides it may
// dock to, the side and extent it has, whether it is shown, whether it is in auto-hide mode, and
// its tab group. Panes put into one tab group share one place: the group's first pane (its
// leader) is the one the frame lays out; the active member is the one shown there, and every
// member draws the group's tab strip below its client area. A pane that changes its visibility
// asks its parent frame for a new layout (RecalcLayout).
#pragma once
#include <windows.h>
#include <memory>
#include <vector>

#include "CRect.h"
#include "CSize.h"
#include "CWnd.h"
#include "ControlBarStyles.h"

struct CCreateContext;

class CBCGPDockingControlBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPDockingControlBar)
public:
    static constexpr int kCaptionHeight = 20; // the caption above the client area
    static constexpr int kTabStripHeight = 22; // the group's tabs below it, in a group of two or more
    static constexpr int kTabTextMargin = 4;   // left and right of a tab's title
    static constexpr int kMinimumExtent = 24;

    // construction
    CBCGPDockingControlBar();
    ~CBCGPDockingControlBar() override; // leaves its tab group
    // A child of the parent (a frame) with the caption as its window text. dwStyle carries the
    // window style and the side it docks to first (CBRS_ALIGN_* bits; left when none); the
    // rectangle's width (left or right side) or height (top or bottom) is its first extent. The
    // window is created hidden; the frame shows it when it docks it.
    virtual BOOL Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = UI_TABS_REGULAR, DWORD dwBarStyle = UI_BAR_ALL,
                        CCreateContext* pContext = nullptr);

    // attributes
    BOOL HasGripper() const { return m_bHasGripper; }
    DWORD GetTabbedStyle() const { return m_dwTabbedStyle; }
    DWORD GetControlBarStyle() const { return m_dwBarStyle; } // UI_BAR_* switches
    BOOL CanAutoHide() const { return (m_dwBarStyle & UI_BAR_CAN_AUTOHIDE) != 0; }
    BOOL CanBeClosed() const { return (m_dwBarStyle & UI_BAR_CAN_CLOSE) != 0; }
    BOOL CanBeResized() const { return (m_dwBarStyle & UI_BAR_CAN_RESIZE) != 0; }
    CSize GetDefaultSize() const { return m_defaultSize; } // the creation rectangle's size

    // docking, asked and set by the frame's layout
    void EnableDocking(DWORD dwAlignment) { m_dwEnabledAlignment = dwAlignment & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    BOOL CanDockTo(DWORD dwAlignment) const { return (m_dwEnabledAlignment & dwAlignment) != 0; }
    DWORD GetCurrentAlignment() const { return m_dwCurrentAlignment; } // one CBRS_ALIGN_* bit
    void SetCurrentAlignment(DWORD dwAlignment);
    BOOL IsHorizontal() const { return (m_dwCurrentAlignment & CBRS_ORIENT_HORZ) != 0; }
    BOOL IsDocked() const { return m_bDocked; }
    void SetDocked(BOOL bDocked) { m_bDocked = bDocked; }
    // Width for a left or right side, height for top or bottom; never below kMinimumExtent.
    int GetDockedExtent() const { return m_nDockedExtent; }
    void SetDockedExtent(int nExtent);

    // visibility
    // Whether the pane is shown: as the active tab or behind another tab of its group, not in
    // auto-hide mode (an auto-hidden pane shows only its button in the frame's auto-hide strip).
    virtual BOOL IsVisible() const;
    // Shows or hides the pane and asks the frame for a new layout, at once or (bDelay) when the
    // message queue comes to it. Showing a tab makes it the group's active tab when bActivate is
    // set or when no other member of the group is shown.
    virtual void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate);
    BOOL IsShown() const { return m_bShown; } // the shown switch alone, auto-hide aside

    // auto-hide mode: the frame keeps the pane in the auto-hide strip of its side
    BOOL IsAutoHideMode() const { return m_bAutoHide; }
    // FALSE when the pane may not auto-hide (its bar style) and the mode is asked for.
    virtual BOOL SetAutoHideMode(BOOL bMode, DWORD dwAlignment);

    // tab groups
    // Puts this pane into the tab group of the other pane (behind its last member) and takes the
    // side, extent and docking of the group's leader; nDockMethod is kept for the frame.
    // bSetActive makes it the active tab. Answers this pane, or null for itself or a null pane.
    CBCGPDockingControlBar* AttachToTabWnd(CBCGPDockingControlBar* pTabControlBarAttachTo, int nDockMethod,
                                           BOOL bSetActive = TRUE);
    // Leaves the group; the next member becomes the group's active tab when this one was it.
    void DetachFromTabGroup();
    BOOL IsTabbed() const { return m_group->members.size() > 1; }
    const std::vector<CBCGPDockingControlBar*>& GetTabGroup() const { return m_group->members; }
    CBCGPDockingControlBar* GetTabGroupLeader() const { return m_group->members.front(); }
    BOOL IsTabGroupLeader() const { return GetTabGroupLeader() == this; }
    // The member shown in the group's place (null when none is shown).
    CBCGPDockingControlBar* GetActiveTab() const;
    void SetActiveTab(CBCGPDockingControlBar* pTab);
    int GetDockMethod() const { return m_nDockMethod; }
    // Whether any member of the group is shown (not in auto-hide mode): the frame lays out the
    // group's place only then.
    BOOL IsGroupVisible() const;
    // The frame's layout: every member of the group gets this rectangle (the parent's client
    // coordinates); the active tab is shown there and every other member hidden. False when the group
    // lay there already with its active tab shown: then nothing is moved or redrawn.
    bool PlaceTabGroup(const RECT& rect);
    // The tab strip's rectangle of member nIndex in this pane's window coordinates.
    CRect GetTabRect(int nIndex) const;
    // The caption's buttons in window coordinates.
    CRect GetCloseButtonRect() const;
    CRect GetPinButtonRect() const;

protected:
    afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDelayedLayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Group
    {
        std::vector<CBCGPDockingControlBar*> members; // in tab order, the leader first
        CBCGPDockingControlBar* active = nullptr;
    };

    void RequestLayout(BOOL bDelay);
    void UpdateGroupWindows();
    void RecalcGroupFrames();
    std::vector<CBCGPDockingControlBar*> ShownMembers() const;
    std::vector<int> TabWidths(const std::vector<CBCGPDockingControlBar*>& shown, int stripWidth) const;
    void DrawCaption(HDC hDC, const CRect& windowRect) const;
    void DrawTabStrip(HDC hDC, const CRect& windowRect) const;
    int TabIndexAt(CPoint windowPoint) const;

    BOOL m_bHasGripper = TRUE;
    DWORD m_dwTabbedStyle = UI_TABS_REGULAR;
    DWORD m_dwBarStyle = UI_BAR_ALL;
    CSize m_defaultSize;
    DWORD m_dwEnabledAlignment = 0;
    DWORD m_dwCurrentAlignment = CBRS_ALIGN_LEFT;
    BOOL m_bDocked = FALSE;
    int m_nDockedExtent = 200;
    BOOL m_bShown = FALSE;
    BOOL m_bAutoHide = FALSE;
    int m_nDockMethod = 0;
    std::shared_ptr<Group> m_group; // shared by its members; this pane alone at first
};
