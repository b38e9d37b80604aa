// A property sheet over the system's property sheet (comctl32): pages added in order, made when the
// sheet runs, each from its template in the resource chain as it stands then. DoModal runs the sheet
// in its own loop on the calling thread and answers IDOK or IDCANCEL (or what EndDialog gave); Create
// makes it modeless. Pages can be added, removed and activated while it runs. The sheet's window is
// routed through the message map from its initialisation on, so derived sheets take its commands.
// Tests watch every sheet as it opens through AfxSetSheetObserver.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "CPtrArray.h"
#include "CWnd.h"

class CPropertyPage;

class FRAMEWORK_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    // construction
    explicit CPropertySheet(LPCSTR lpszCaption = nullptr, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // attributes
    // The system's sheet description; dwFlags may take PSH_HASHELP or PSH_NOAPPLYNOW before it runs.
    PROPSHEETHEADERA m_psh;
    int GetPageCount() const { return static_cast<int>(m_pages.GetSize()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const; // -1 when not in the sheet
    // The page shown now (the start page before the sheet runs).
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    void SetTitle(LPCSTR lpszText);
    const CString& GetTitle() const { return m_strCaption; }
    BOOL IsModal() const { return m_bModal; }

    // operations
    void AddPage(CPropertyPage* pPage);
    // Puts the page at the index (the pages from there on move one place up); at the end past them.
    void InsertPage(int nIndex, CPropertyPage* pPage);
    // Takes the page out (its window goes; the object stays the caller's).
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    // FALSE when the page cannot be shown (it refused, or it is not in the sheet).
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // Presses one of the sheet's buttons (PSBTN_OK, PSBTN_APPLYNOW, PSBTN_CANCEL...).
    void PressButton(int nButton);
    // IDOK, IDCANCEL or the EndDialog result; -1 when the sheet cannot be made.
    virtual INT_PTR DoModal();
    // Modeless; FALSE when the sheet cannot be made.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // Ends a modal sheet with the result; destroys a modeless one.
    void EndDialog(int nEndID);

    // overridables
    virtual BOOL OnInitDialog(); // TRUE
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Whether the sheet was ended (EndDialog) and its loop is about to return.
    BOOL HasEnded() const { return m_bEnded; }

protected:
    afx_msg void OnOKButton();
    afx_msg void OnCancelButton();
    afx_msg LRESULT OnSheetShown(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static void CenterOverOwner(HWND hSheet);
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);
    HWND MakeSheet(BOOL bModeless, CWnd* pParentWnd);
    HWND OwnerWindow(CWnd* pParentWnd) const;
    BOOL RunsOn() const;

    CPtrArray m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nResult = IDCANCEL;
};

// Called on the sheet's thread once each sheet's first page is shown, modal or modeless (from the
// sheet's message loop).
typedef void (*AFX_SHEET_OBSERVER)(CPropertySheet* pSheet, void* pContext);
// Installs an observer (null: none) and answers the one it replaces.
FRAMEWORK_API AFX_SHEET_OBSERVER AfxSetSheetObserver(AFX_SHEET_OBSERVER pfnObserver, void* pContext,
                                                     void** ppPreviousContext = nullptr);
