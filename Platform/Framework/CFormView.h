// A view whose window is a child dialog made from a template of the resource chain
// (AfxFindResourceHandle with RT_DIALOG): its controls are the template's, bound to members
// through DoDataExchange and UpdateData as a dialog's are. The template's own style is replaced
// by a child's (the creator's style and border, never a caption); the view joins the context's
// document once the window exists.
#pragma once
#include "CDataExchange.h"
#include "CView.h"

class FRAMEWORK_API CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
public:
    // attributes
    UINT GetTemplateID() const { return m_nIDTemplate; }

    // operations
    // FALSE when the template is missing or the window cannot be made.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    // FALSE when a control refused its value.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // overridables
    void OnInitialUpdate() override; // UpdateData(FALSE), then the base's
    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    explicit CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    afx_msg void OnPaint(); // the dialog paints itself and its controls
    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK FormProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LPCDLGTEMPLATEA FindTemplate(HINSTANCE& hModule) const;

    UINT m_nIDTemplate;
};

// Binds a control of the dialog to a control object (once: later exchanges leave it bound).
FRAMEWORK_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The checked button of a group whose first button is nIDC: its index, -1 for none.
FRAMEWORK_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
