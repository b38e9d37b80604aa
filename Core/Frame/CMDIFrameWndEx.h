// The classic-docking MDI frame base: four sizing dock bars (CSizeDockBarEx), one a side, hold
// the resizable bars (CControlBarEx); floating bars sit in small frames of the floating-frame class
// (CMiniDockFrameWndEx); the bars' docking state is taken and given back as a CDockState and saved
// and loaded under a name of the application's profile. The MDI client takes what the tool bars
// and the dock bars leave. The sides are always handled in the order top, bottom, left, right.
#pragma once
#include <vector>

#include "CMDIFrameWnd.h"
#include "ControlBarStyles.h"

class CControlBar;
class CDockBar;
class CDockState;
class CMiniDockFrameWnd;
class CSizeDockBarEx;

class CMDIFrameWndEx : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWndEx)
public:
    struct SideRow
    {
        UINT dockBarId;   // the framework's dock bar of the side
        UINT sizingBarId; // the sizing dock bar of the side
        DWORD barStyle;
    };
    static const SideRow kSides[4];

    CMDIFrameWndEx();
    ~CMDIFrameWndEx() override;

    // Puts an extended dock bar (CDockBarEx) at each standard position of the style; FALSE when one
    // cannot be made.
    BOOL EnableDockingEx(DWORD dockStyle);
    // Docks the bar into the extended dock bar of leftOf's side, just right of (below) leftOf.
    void DockControlBarLeftOf(CControlBar* bar, CControlBar* leftOf);
    // Creates the sizing dock bars of the sides in the style; FALSE when one cannot be made.
    BOOL EnableSizingDocking(DWORD dockStyle);
    // Docks the bar into the dock bar, or into the first sizing dock bar of the bar's side.
    void DockSizingBar(CControlBar* bar, CDockBar* dockBar = nullptr, RECT* rect = nullptr);
    void SetSizingSideSizes(int top, int bottom, int left, int right);
    void GetSizingSideSizes(int* top, int* bottom, int* left, int* right);
    void RecalcLayout(BOOL notify = TRUE) override;
    void UpdateSizingDockBars(CControlBar* except);

    // the frame's control bars
    // The bar (dock bars included, floating ones too) with the window id; null when none.
    CControlBar* GetControlBar(UINT id) const;
    CSizeDockBarEx* GetSizingDockBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // The bar goes into a small frame of its own at the screen point.
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    void GetDockState(CDockState& state) const;
    void SetDockState(const CDockState& state);
    void SaveBarState(LPCSTR name) const;
    void LoadBarState(LPCSTR name);

    CRuntimeClass* m_pFloatingFrameClass;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // The frame's control bars, docked and floating, in the order the state lists them.
    void CollectBars(std::vector<CControlBar*>& bars) const;
    CMiniDockFrameWnd* NewFloatingFrame(DWORD style);
    // Lays the extended dock bars out along the sides of the area, which they leave smaller.
    void PlaceDockBars(CRect& area);
    void RememberDockPlace(CControlBar* bar);

    int m_sizingSideSize[4] = {0, 0, 0, 0};
    std::vector<CMiniDockFrameWnd*> m_floatingFrames;
};
