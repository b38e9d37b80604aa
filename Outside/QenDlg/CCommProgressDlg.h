// The progress window of a device operation or a conversion (dialog 29): a modeless window with the
// record's title, two lines, a progress bar and, once the operation asks for it, a Cancel button. Opening it leaves its handle in the
// CommProgressRecord; the operation then drives it with WM_USER commands (CommProgressRecord.h), asks
// it whether the user pressed Cancel, and finally closes it, which deletes the object.
#pragma once
#include "CDialog.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"

class CCommProgressDlg : public CDialog
{
public:
    // IDOK with the window's handle in the record, IDCANCEL when it could not be made.
    static int Open(CommProgressRecord& record);

    BOOL OnInitDialog() override;

protected:
    explicit CCommProgressDlg(const CommProgressRecord& record);
    afx_msg LRESULT OnProgressCommand(WPARAM wParam, LPARAM lParam);
    LRESULT RunCommand(WPARAM wParam, LPARAM lParam);
    // Draws the window and its controls now, without waiting for the message loop.
    void PaintNow();
    void OnCancel() override; // Esc does not close it: only the operation does
    void PostNcDestroy() override;
    afx_msg void OnCancelPressed();
    void ShowCancelButton();
    void ShowPosition(float percent);
    void ShowLine(int controlId, LPARAM text);

    DECLARE_MESSAGE_MAP()

private:
    CString m_title;
    CString m_firstText;
    CString m_secondText;
    float m_position = 0.0f;
    float m_stepSize = 0.0f;
    bool m_cancelRequested = false;
};
