// The system's font dialog (ChooseFont) over a LOGFONT: DoModal answers IDOK when the user chose a
// font, which GetCurrentFont then gives. The flags are the ChooseFont flags in m_cf; the dialog
// observer sees the dialog as it opens, like every framework dialog.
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
    void GetCurrentFont(LOGFONTA* out) const;

    // attributes
    CHOOSEFONTA m_cf;

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    LOGFONTA m_logFont;
    CWnd* m_parent;
};
