// The base of the dialog library's dialogs: every dialog counts as open with the device manager from
// construction to destruction (its cache of parsed address texts stays while any is open), Help goes to
// the hub's help, a double click on a list can close the dialog with OK on the button release, the
// old registered wheel message arrives as WM_MOUSEWHEEL, and a message box the dialog is about to show
// is placed at (20, 40). The text-conversion launch keeps its text and font here.
#pragma once
#include <windows.h>

#include "CDialog.h"
#include "CString.h"

class CBaseDlg : public CDialog
{
    DECLARE_DYNAMIC(CBaseDlg)
public:
    // The message a dialog posts to itself (lParam a CString* title) just before it shows a box.
    static constexpr UINT WM_PLACE_FOUND_DIALOG = 6079;
    // The command of the help button.
    static constexpr UINT ID_DEFAULT_HELP = 57671;

    // construction
    CBaseDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CBaseDlg() override;

    // attributes
    // 1: the next left-button release in the dialog ends it with OnOK (set on a list's double click).
    int m_CloseOnClick = 0;
    // What the text-conversion program edits (filled by the dialog before the launch).
    CString m_ExchangeText;
    LOGFONTA m_ExchangeFont;
    // The registered wheel message of old systems; 0 when this system has none.
    static UINT WheelRollMessage();

    // overridables
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    INT_PTR DoModal() override;

protected:
    afx_msg void OnDefaultHelp();
    afx_msg LRESULT OnHelpKey(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPlaceFoundDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWheelRoll(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
