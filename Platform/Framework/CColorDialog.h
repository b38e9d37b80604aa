// The system's colour dialog (ChooseColor) starting from one colour: DoModal answers IDOK when the
// user chose a colour, which GetColor then gives. The flags are the ChooseColor flags in m_cc; the
// dialog observer sees the dialog as it opens, like every framework dialog. A derived dialog may add
// controls in OnInitDialog: their commands (other than OK and Cancel) go through its message map and
// its owner-drawn buttons draw themselves; EndDialog with a result of its own ends the dialog with it.
#pragma once
#include <windows.h>

#include <commdlg.h>

#include "CDialog.h"

class FRAMEWORK_API CColorDialog : public CDialog
{
public:
    // construction
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* pParentWnd = nullptr);

    // operations
    INT_PTR DoModal() override;
    // Ends the open dialog with this result, which DoModal then answers.
    void EndDialogWith(int result);
    BOOL OnInitDialog() override;

    // attributes
    COLORREF GetColor() const { return m_cc.rgbResult; }
    CHOOSECOLORA m_cc;

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static UINT_PTR Route(CColorDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam);

    COLORREF m_customColours[16];
    CWnd* m_parent;
    int m_ownResult = 0;
};
