// The docking state of a frame's control bars, as a frame saves and restores it under a name in
// the application's profile, which names a settings file (CWinApp::m_pszProfileName, a path). The
// layout is the framework's own and stays as it is:
//   [<name>-Summary]  Bars=<count of bar entries>
//   [<name>-Bar<i>]   for i from 0 to count - 1, one entry a bar or a dock bar:
//     BarID=<window id>         Visible=<0|1>       Floating=<0|1>      DockBar=<0|1>
//     XPos=, YPos=              the floating frame's screen position (floating entries)
//     Width=, Height=           the bar's kept size (GetPlacementSize)
//     MRUDockID=, MRULeft=, MRUTop=, MRURight=, MRUBottom=   the last dock place
//     Bars=<n>, Bar#0= .. Bar#<n-1>=   (dock bars) the ids of the bars they hold in order, 0 ending
//                               a row, a hidden bar's id plus 0x10000
// A missing or unreadable key reads as 0 (Visible as 1); a count beyond kMaxEntries is cut to it.
#pragma once
#include <vector>

#include "CObject.h"
#include "CRect.h"

struct FRAMEWORK_API CControlBarInfo
{
    UINT m_nBarID = 0;
    BOOL m_bVisible = TRUE;
    BOOL m_bFloating = FALSE;
    BOOL m_bDockBar = FALSE;
    CPoint m_pointPos = CPoint(0, 0);
    CSize m_size = CSize(0, 0);
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    std::vector<UINT> m_arrBarID;
};

class FRAMEWORK_API CDockState : public CObject
{
    DECLARE_DYNAMIC(CDockState)
public:
    static constexpr int kMaxEntries = 256;
    static constexpr UINT kHiddenBarFlag = 0x10000;

    CDockState() = default;
    ~CDockState() override { Clear(); }
    CDockState(const CDockState&) = delete;
    CDockState& operator=(const CDockState&) = delete;

    void Clear();
    int GetCount() const { return static_cast<int>(m_arrBarInfo.size()); }
    CControlBarInfo* GetInfo(int index) const { return m_arrBarInfo[static_cast<size_t>(index)]; }
    // The state takes the entry.
    void Add(CControlBarInfo* info) { m_arrBarInfo.push_back(info); }

    // FALSE when the application has no profile file.
    BOOL SaveState(LPCSTR name) const;
    // Replaces the entries by those stored; FALSE (and none) when nothing is stored.
    BOOL LoadState(LPCSTR name);
    // The profile file the state goes to; empty without one.
    static CString ProfileFile();

private:
    std::vector<CControlBarInfo*> m_arrBarInfo;
};
