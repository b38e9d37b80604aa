// A dialog on a template of the resource chain (AfxFindResourceHandle with RT_DIALOG): modal through
// DoModal and the system's modal loop, or modeless through Create. The window is routed through the
// message map like every framework window; IDOK and IDCANCEL reach OnOK and OnCancel, and
// UpdateData moves values between controls and members through DoDataExchange.
// A framed dialog whose template gives no place (0, 0) or DS_CENTER opens centred on its owner.
// Tests watch every dialog as it opens through AfxSetDialogObserver.
#pragma once
#include "CDataExchange.h"
#include "CWnd.h"

class FRAMEWORK_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    // construction
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    // Modeless: creates and shows the window when the template says WS_VISIBLE.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // attributes
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    void SetDlgItemText(int nID, LPCSTR lpszString) { ::SetDlgItemTextA(m_hWnd, nID, lpszString); }
    int GetDlgItemText(int nID, CString& rString) const;

    // operations
    // IDOK, IDCANCEL or the result given to EndDialog; -1 when the template is missing or the
    // window cannot be made.
    virtual INT_PTR DoModal();
    // Ends a modal dialog with the result; destroys a modeless one.
    void EndDialog(int nResult);
    // FALSE when a control refused its value (the focus is then on it).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // overridables
    virtual BOOL OnInitDialog(); // UpdateData(FALSE); TRUE lets the system set the focus
    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    // For dialogs the system makes (the common dialogs): hands the opened window to the observer.
    void NotifyObserver();
    // The template comes from this module rather than the resource chain (null: the chain again).
    void SetTemplateInstance(HINSTANCE hInstance) { m_hTemplateInstance = hInstance; }
    // A modal dialog on a property page's template (a child window): DoModal makes it a framed popup.
    void SetPopupFromPageTemplate(BOOL bPopup) { m_bPopupFromPage = bPopup; }

    afx_msg virtual void OnOK();     // UpdateData(TRUE), then EndDialog(IDOK)
    afx_msg virtual void OnCancel(); // EndDialog(IDCANCEL)

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LPCDLGTEMPLATEA FindTemplate(HINSTANCE& hModule) const;
    DWORD TemplateSize(HINSTANCE hModule) const;
    HWND OwnerWindow() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    BOOL m_bModal = FALSE;
    HINSTANCE m_hTemplateInstance = nullptr;
    BOOL m_bPopupFromPage = FALSE;
    // A template without a place of its own, or centred: the window opens centred on its owner.
    BOOL m_bCentreOnOwner = FALSE;
};

// Called on the dialog's thread right after each dialog's OnInitDialog, modal or modeless.
typedef void (*AFX_DIALOG_OBSERVER)(CDialog* pDialog, void* pContext);
// Installs an observer (null: none) and answers the one it replaces.
FRAMEWORK_API AFX_DIALOG_OBSERVER AfxSetDialogObserver(AFX_DIALOG_OBSERVER pfnObserver, void* pContext,
                                                       void** ppPreviousContext = nullptr);
