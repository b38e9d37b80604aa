// A status bar along the bottom of a frame over the platform's status control. The bar keeps each
// pane's id, style, width and text itself (an owner-drawn pane's text never reaches the control)
// and lays the control's parts out from the widths; an owner-drawn pane comes to DrawItem.
#pragma once
#include <vector>

#include "ControlBarIds.h"
#include "CWnd.h"

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_OWNERDRAW 0x1000
#define SBPS_STRETCH 0x0800

class FRAMEWORK_API CStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    // construction
    CStatusBar() = default;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id, normal style, width 0 and an empty text; FALSE for a negative count.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // attributes
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    CString GetPaneText(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    // The pane's rectangle in the bar's client area (empty without a window).
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    // overridables
    // Draws an owner-drawn pane; does nothing here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The bar's borders in pixels, as owner drawing places text within them.
    int m_cxLeftBorder = 0;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 0;

private:
    struct Pane
    {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };
    bool IsPane(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
    void UpdateParts(); // the control's parts from the panes' widths
    void UpdateText(int nIndex);

    std::vector<Pane> m_panes;
};
