// A dock bar: the control bar along one side of a frame (or inside a floating mini frame) that
// holds other bars as its children, in order; a null entry ends a row. Its window id names its
// side (AFX_IDW_DOCKBAR_*). Docking a bar makes it the dock bar's child; the bar keeps a pointer
// to the dock bar that holds it.
#pragma once
#include <vector>

#include "CControlBar.h"

class FRAMEWORK_API CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL floating = FALSE);
    ~CDockBar() override;

    BOOL Create(CWnd* parent, DWORD style, UINT id);
    BOOL IsDockBar() const override { return TRUE; }
    BOOL IsFloatingDockBar() const { return m_bFloating; }

    // Takes the bar (out of the dock bar it was in): before the first bar whose window starts at
    // or beyond the rectangle's start along the dock bar, else at the end.
    virtual void DockControlBar(CControlBar* bar, LPCRECT rect = nullptr);
    // FALSE when the dock bar does not hold the bar.
    BOOL RemoveControlBar(CControlBar* bar);
    // The entries: bars and the nulls that end rows.
    int GetEntryCount() const { return static_cast<int>(m_arrBars.size()); }
    CControlBar* GetEntry(int index) const { return m_arrBars[static_cast<size_t>(index)]; }
    void InsertSeparator(int index) { m_arrBars.insert(m_arrBars.begin() + index, nullptr); }
    // The bars only, in order.
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    CControlBar* GetDockedControlBar(int index) const;
    // Whether the bars of this dock bar run along a horizontal side.
    BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }

protected:
    BOOL m_bFloating;
    std::vector<CControlBar*> m_arrBars;
};
