// The kit's property sheet: a modal dialog on the kit's sheet template (a tab row, OK, Cancel and
// Apply) whose pages are child dialogs laid into the tab area; the sheet grows to the largest page.
// OK asks every page to take its controls, then applies them all and ends with IDOK; Cancel ends
// with IDCANCEL and applies nothing. PSH_NOAPPLYNOW in m_psh.dwFlags removes the Apply button.
// The sheet does not own its pages.
#pragma once
#include <windows.h>
#include <prsht.h>

#include <vector>

#include "CDialog.h"

class CBCGPPropertyPage;

class CBCGPPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CBCGPPropertySheet)
public:
    enum PropSheetLook
    {
        PropSheetLook_Tabs = 0,
        PropSheetLook_Tree = 1,
        PropSheetLook_List = 2,
    };

    CBCGPPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CBCGPPropertyPage* page) { m_pages.push_back(page); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CBCGPPropertyPage* GetPage(int index) const { return m_pages[static_cast<size_t>(index)]; }
    CBCGPPropertyPage* GetActivePage() const;
    // The look of the page choice; every look shows the tab row here, the width is kept.
    void SetLook(int look, int navigationWidth = 100);
    int GetLook() const { return m_look; }
    int GetNavigationWidth() const { return m_navigationWidth; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    PROPSHEETHEADERA m_psh = {};

protected:
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    void AddTabs();
    // Creates the pages in the tab area, growing the sheet to the largest.
    void PlacePages();
    void ShowPage(int index);

    CString m_caption;
    std::vector<CBCGPPropertyPage*> m_pages;
    int m_active;
    int m_look = PropSheetLook_Tabs;
    int m_navigationWidth = 100;
};
