// A bar of the frame's classic docking: a child window with a bar style (CBRS_ bits: its side,
// borders and sizing), the dock bar that holds it and the frame it docks in. Dock bars (CDockBar)
// stand along the frame's sides and hold the bars in rows; a floating bar sits in the dock bar of
// a small frame of its own (CMiniDockFrameWnd). Sizes are asked through CalcFixedLayout and
// CalcDynamicLayout with the LM_ modes below. A bar owns its drag context.
#pragma once
#include "ControlBarStyles.h"
#include "CRect.h"
#include "CWnd.h"

class CDockBar;
class CDockContext;
class CFrameWnd;

// how a bar is asked for its size
constexpr DWORD LM_STRETCH = 0x01;
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_MRUWIDTH = 0x04;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_VERTDOCK = 0x10;
constexpr DWORD LM_LENGTHY = 0x20;
constexpr DWORD LM_COMMIT = 0x40;

// the dock bars' window ids, one a side
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;    // 59419
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;   // 59420
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;  // 59421
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E; // 59422
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;  // 59423

class FRAMEWORK_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;
    ~CControlBar() override;

    // attributes
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    CDockBar* GetDockBar() const { return m_pDockBar; }
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    // Whether the bar sits in a floating dock bar.
    BOOL IsFloating() const;
    BOOL IsVisible() const { return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0; }
    virtual BOOL IsDockBar() const { return FALSE; }

    // docking
    // The sides the bar may dock to; a bar without a drag context gets the framework's.
    virtual void EnableDocking(DWORD dockStyle);
    CDockContext* GetDockContext() const { return m_pDockContext; }
    void SetDockContext(CDockContext* context);
    // Set by the dock bar that takes or gives up the bar.
    void SetDockBar(CDockBar* dockBar) { m_pDockBar = dockBar; }
    void SetDockingFrame(CFrameWnd* frame) { m_pDockSite = frame; }

    // layout
    // The bar's size along a side: its window's size here, 32767 across a stretched side.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);
    // The size a saved placement keeps for the bar and gives back: its window's size here.
    virtual CSize GetPlacementSize();
    virtual void SetPlacementSize(CSize size);

    // the borders inside the bar's edges
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    BOOL m_bAutoDelete = FALSE;

protected:
    void PostNcDestroy() override;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CDockBar* m_pDockBar = nullptr;
    CFrameWnd* m_pDockSite = nullptr;
    CDockContext* m_pDockContext = nullptr;
};
