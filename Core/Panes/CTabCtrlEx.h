// The core's tab strip over the common tab control: keeps its own ordered tab records, the page
// window paired with each tab (not owned) and the current tab, and tells its parent about a change
// of the current tab with the tab control's selection notifications.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"
#include "CWnd.h"

// One tab: its text, an icon drawn before the text (0 = none) and a value the strip only stores.
struct CTabItem
{
    CString m_Text;
    HICON m_hIcon = nullptr;
    uint32_t m_Value = 0;
};

class CTabCtrlEx : public CWnd
{
public:
    // construction
    CTabCtrlEx() = default;
    // Removes every tab; the page windows stay alive.
    ~CTabCtrlEx() override;
    // Creates the native tab control as a child of parent.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // attributes
    virtual int GetTabCount() const { return static_cast<int>(m_Tabs.GetSize()); }
    // -1 while no tab is current.
    virtual int GetCurTab() const { return m_CurTab; }
    // Stores the index without notifying anyone; the host bar does this after its own switch.
    void SetCurTabIndex(int index) { m_CurTab = index; }
    // Null outside 0 .. count-1.
    CTabItem* GetTabItem(int index) const;

    // operations
    // The new tab's index, or -1 when no tab was made. The page list and current tab stay.
    virtual int AddTab(LPCSTR text, uint32_t value, HICON icon);
    // Makes index current with TCN_SELCHANGING and TCN_SELCHANGE to the parent; always takes focus.
    void SelectTab(int index);
    // 0 outside 0 .. count-1; removes the tab and its page entry, not the page window.
    BOOL RemoveTab(int index);

    // overridables
    // Runs before the current index changes; old may be -1.
    virtual void OnActivateTab(int oldTab, int newTab);

protected:
    bool IsTabIndex(int index) const { return index >= 0 && index < GetTabCount(); }
    void NotifyParent(UINT code);
    void RefreshLayout();

    CPtrArray m_Tabs;  // CTabItem*, owned
    CPtrArray m_Pages; // CWnd*, one per tab, not owned
    int m_CurTab = -1;
    HACCEL m_hAccel = nullptr;
    HFONT m_hFont = nullptr;
};
