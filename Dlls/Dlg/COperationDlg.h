// The base of the operation dialogs of the multi-function parts (the print, script and key
// operations): the help context and the title, the note above the settings, OK, Cancel and Help shown
// and enabled, and Help (button 9) showing the dialog's help context for the button.
#pragma once
#include <windows.h>

#include "CBaseDlg.h"

class COperationDlg : public CBaseDlg
{
public:
    COperationDlg(UINT templateId, DWORD helpContext, int titleText, int noteControl);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A command of the dialog's own controls; true when handled.
    virtual bool OnControl(int id, int code) = 0;
    void ShowButtons();

private:
    DWORD m_helpContext;
    int m_titleText;
    int m_noteControl;
};
