// The ribbon status bar at the bottom of a ribbon frame: elements of the main area from the left,
// elements of the extended area from the right, each added under a label (the name by which the
// user chooses which elements to show). The bar owns its elements.
#pragma once
#include <windows.h>

#include <commctrl.h>
#include <vector>

#include "CBCGPRibbonElementHost.h"

class CBCGPBaseRibbonElement;

class CBCGPRibbonStatusBar : public CBCGPRibbonElementHost
{
    DECLARE_DYNAMIC(CBCGPRibbonStatusBar)
public:
    static constexpr int kHeight = 24;

    CBCGPRibbonStatusBar() = default;
    ~CBCGPRibbonStatusBar() override;

    // A child of the frame at its bottom; the control style (tooltips) is kept.
    BOOL CreateEx(CWnd* parentWnd, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 59393);
    BOOL Create(CWnd* parentWnd, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 59393)
    {
        return CreateEx(parentWnd, 0, style, id);
    }

    void AddElement(CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible = TRUE);
    void AddExtendedElement(CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible = TRUE);
    void AddSeparator();
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_main.size()); }
    CBCGPBaseRibbonElement* GetElement(int index) const;
    int GetExCount() const { return static_cast<int>(m_extended.size()); }
    CBCGPBaseRibbonElement* GetExElement(int index) const;
    // The label an element (main or extended) was added under; null for an element not on the bar.
    LPCSTR GetLabel(const CBCGPBaseRibbonElement* element) const;
    BOOL IsElementVisible(const CBCGPBaseRibbonElement* element) const;
    // Shows or hides an element as the user's choice by label does.
    void ShowElement(CBCGPBaseRibbonElement* element, BOOL show);
    // The first element (or member of a group) with the id; null when none.
    CBCGPBaseRibbonElement* FindElement(UINT id) const;
    DWORD GetControlStyle() const { return m_dwCtrlStyle; }

    int CalcFixedHeight() override { return kHeight; }
    BOOL AreToolTipsEnabled() const override { return (m_dwCtrlStyle & SBT_TOOLTIPS) != 0; }
    void RecalcLayout() override;
    // Every entry takes its regular size, a group's members theirs.
    BOOL LaysOutByRegularSizes() const override { return TRUE; }
    void GetShownElements(std::vector<CBCGPBaseRibbonElement*>& elements) override;
    void GetUpdatedElements(std::vector<CBCGPBaseRibbonElement*>& elements) override;

private:
    struct Entry
    {
        CBCGPBaseRibbonElement* element;
        CString label;
        BOOL visible;
    };
    void Add(std::vector<Entry>& area, CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible);
    const Entry* EntryOf(const CBCGPBaseRibbonElement* element) const;

    std::vector<Entry> m_main;
    std::vector<Entry> m_extended;
    DWORD m_dwCtrlStyle = 0;
};
