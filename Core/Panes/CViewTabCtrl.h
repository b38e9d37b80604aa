// The core's tab strip over the common tab control, drawn by the strip itself: its own ordered tab
// records sized to their texts (a tab wider by an icon when it has one), a text button at the end
// of the row that opens the workspace settings (6092 to the main window), keyboard commands that
// move between tabs (the accelerators of resource 5017), and the selection notifications to its
// parent when the current tab changes. The row is at the bottom unless style flag bit 0 puts it at
// the top. When the row is too narrow, every tab and the button get an equal share of it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CPtrArray.h"
#include "CRect.h"
#include "CString.h"
#include "CWnd.h"

// One tab (and the settings button): its text, an icon drawn before the text (0 = none), a value
// the strip only stores, and its place in the row.
struct CTabItem
{
    CString m_Text;
    HICON m_hIcon = nullptr;
    uint32_t m_Value = 0;
    int m_nWidth = 0;
    int m_nLeft = 0;
    CString m_WidthText; // the settings button's width is this text's, followed by "..."
    BOOL m_bShowMnemonic = FALSE;
};

class CViewTabCtrl : public CWnd
{
public:
    static constexpr int kTabMargin = 3;
    static constexpr int kMinTabWidth = kTabMargin + 8;
    static constexpr UINT kAccelerators = 5017;
    static constexpr UINT kFirstCommand = 32771;
    static constexpr UINT kLastCommand = 32780;
    static constexpr UINT kEditWorkspaceSettings = 6092;

    CViewTabCtrl();
    // Removes every tab; the windows of the tabs stay alive.
    ~CViewTabCtrl() override;
    // Creates the native tab control as a child of parent.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // attributes
    virtual CTabItem* GetItem(int index) const;
    virtual int GetTabHeight() const { return (m_styleFlags & 1) != 0 ? 22 : 24; }
    virtual int GetStyleFlags() const { return m_styleFlags; }
    void SetStyleFlags(int flags) { m_styleFlags = flags; }
    // -1 while no tab is current.
    virtual int GetCurSel() const { return m_CurTab; }
    virtual int GetItemCount() const { return static_cast<int>(m_Tabs.GetSize()); }
    virtual CSize GetItemSize(int index) const;
    // Stores the index without notifying anyone; the host bar does this after its own switch.
    void SetCurTabIndex(int index) { m_CurTab = index; }
    CTabItem& GetSettingsItem() { return m_settingsItem; }
    void SetSettingsText(LPCSTR text);

    // operations
    // The new tab's index, or -1 when no tab was made.
    virtual int AddTab(LPCSTR text, uint32_t value, HICON icon);
    // Makes index current with TCN_SELCHANGING and TCN_SELCHANGE to the parent; always takes focus.
    void SelectTab(int index);
    // 0 outside 0 .. count-1; removes the tab and its window entry, not the window.
    virtual BOOL RemoveTab(int index);
    // Widths and lefts of the tabs and the settings button's place.
    virtual void RecalcLayout();
    virtual void DistributeWidths(int needed, int available);
    int MeasureWidth(const CTabItem& item, HDC dc) const;
    // A tab's rectangle in the row; the settings button's.
    CRect GetRect(const CTabItem& item) const;
    CRect GetButtonRect() const;
    virtual CRect GetPageRect() const;
    // The tab under the point, -1 when none.
    virtual int HitTest(CPoint point) const;
    // Around every measuring and drawing: the stock GUI font on a transparent background, and the
    // device context's own font back afterwards.
    virtual void BeginDraw(HDC dc);
    virtual void EndDraw(HDC dc);

    // overridables
    // Runs before the current index changes; old may be -1.
    virtual void OnSelectionChange(int oldTab, int newTab);
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    bool IsTabIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    void NotifyParent(UINT code, WORD key = 0);
    void RefreshLayout();
    void DrawTab(HDC dc, const CTabItem& item, BOOL selected, BOOL focus) const;
    void DrawButton(HDC dc, BOOL focus);
    // The text shortened character by character with "..." until it fits the width.
    static CString FittedText(HDC dc, const CString& text, int width);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg LRESULT OnSysKeyDown(WPARAM key, LPARAM);
    afx_msg LRESULT OnGetDlgCode(WPARAM, LPARAM);
    afx_msg void OnTabCommand(UINT id);
    DECLARE_MESSAGE_MAP()

    CPtrArray m_Tabs; // CTabItem*, owned
    CTabItem m_settingsItem;
    CPtrArray m_Windows; // CWnd*, one per tab, not owned
    int m_styleFlags = 0;
    HACCEL m_hAccel = nullptr;
    int m_CurTab = -1;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_oldFont = nullptr; // the font BeginDraw replaced
};
