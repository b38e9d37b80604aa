// One page of a property sheet (CPropertySheet), on a dialog template of the resource chain, found
// when the sheet makes the page's window. The sheet's notices reach the page as overridables:
// OnSetActive when it is shown, OnKillActive when it is left (FALSE keeps it), OnApply when the sheet
// applies (FALSE refuses; the default commits through OnOK), OnReset when the sheet is cancelled.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "CDialog.h"

class CPropertySheet;

class FRAMEWORK_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // construction: the template id, and a caption text for the tab (null: the template's)
    explicit CPropertyPage(UINT nIDTemplate, LPCSTR lpszCaption = nullptr);
    ~CPropertyPage() override;

    // attributes
    // The system's page description; dwFlags may take PSP_HASHELP before the sheet is made.
    PROPSHEETPAGEA m_psp;
    // The sheet that holds the page; null before it was added.
    CPropertySheet* GetSheet() const { return m_pSheet; }

    // operations
    // Enables the sheet's Apply button (or leaves it as the other pages left it).
    void SetModified(BOOL bChanged = TRUE);

    // overridables
    virtual BOOL OnSetActive();  // TRUE
    virtual BOOL OnKillActive(); // UpdateData(TRUE)
    virtual BOOL OnApply();      // OnOK(), then TRUE
    virtual void OnReset();      // OnCancel()
    virtual BOOL OnQueryCancel(); // TRUE: the sheet may be cancelled
    void OnOK() override;        // the page's commit: nothing here
    void OnCancel() override;    // nothing here: the sheet ends, not the page

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    friend class CPropertySheet;
    // The system's page made from the template found in the resource chain now; null when missing.
    HPROPSHEETPAGE MakeSystemPage(CPropertySheet* pSheet);
    static INT_PTR CALLBACK PageDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;
};
