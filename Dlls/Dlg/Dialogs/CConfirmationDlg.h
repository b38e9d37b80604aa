// The yes / yes-to-all / no / cancel question (dialog code 11; code 135 is CConfirmation2Dlg on its own
// template): the record's message and caption (the library's caption when empty), buttons disabled by
// the record's flags, placed at the record's corner when it asks so. It ends with the pressed button's
// id: IDYES, IDNO, CONFIRM_YES_TO_ALL or IDCANCEL.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Monitor/MonitorItemRecord.h"

class CConfirmationDlg : public CBaseDlg
{
public:
    explicit CConfirmationDlg(MonitorItemRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    CConfirmationDlg(UINT nIDTemplate, MonitorItemRecord* record, CWnd* pParentWnd);
    afx_msg void OnAnswer(UINT button);
    DECLARE_MESSAGE_MAP()

private:
    void DisableWhenFlagged(int flagIndex, int button);
    void PlaceAtRecordCorner();

    MonitorItemRecord* m_record;
    CString m_message;
    CString m_title;
};

// The same question on the device list's template.
class CConfirmation2Dlg : public CConfirmationDlg
{
public:
    explicit CConfirmation2Dlg(MonitorItemRecord* record, CWnd* pParentWnd = nullptr);
};
