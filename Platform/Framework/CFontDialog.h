// The system's font dialog (ChooseFont) over a LOGFONT: DoModal answers IDOK when the user chose a
// font, which GetCurrentFont then gives. The flags are the ChooseFont flags in m_cf; the dialog
// observer sees the dialog as it opens, like every framework dialog. With CF_ENABLETEMPLATE the
// dialog's layout is m_cf.lpTemplateName of m_cf.hInstance. A derived dialog initialises its
// controls in OnInitDialog and checks them in OnOK: the system dialog takes the OK only when OnOK
// reaches this class's OnOK. The commands, notices and owner-drawn items of the template's own
// controls reach the derived dialog's OnCommand, OnNotify and the controls.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "CDialog.h"

class FRAMEWORK_API CFontDialog : public CDialog
{
public:
    // construction: starts from the font given (or the system's choice) with these flags
    explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* pParentWnd = nullptr);

    // operations
    INT_PTR DoModal() override;
    // While the dialog is open the font its controls show, afterwards the chosen one.
    void GetCurrentFont(LOGFONTA* out) const;
    BOOL OnInitDialog() override;

    // attributes
    CHOOSEFONTA m_cf;

protected:
    // Lets the system dialog take the OK.
    void OnOK() override;

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static UINT_PTR Route(CFontDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam);

    LOGFONTA m_logFont;
    CWnd* m_parent;
    BOOL m_systemOk = FALSE;
};
