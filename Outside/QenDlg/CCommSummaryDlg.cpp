#include "CCommSummaryDlg.h"

#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"

CCommSummaryDlg::CCommSummaryDlg(int code, CommunicationSettings& record)
    : CDialog(IDD_QEN_COMM_SUMMARY), m_code(code), m_record(record)
{
}

BOOL CCommSummaryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UINT caption = IDS_QEN_CAPTION_TRANSFER_RESULT;
    if (m_code == DLG_COMM_CONFIRM_20)
        caption = IDS_QEN_CAPTION_COMM_CONFIRM_20;
    else if (m_code == DLG_COMM_CONFIRM_21)
        caption = IDS_QEN_CAPTION_COMM_CONFIRM_21;
    SetWindowText(QenText(caption));

    SetDlgItemText(IDC_COMM_PORT, m_record.m_PortName);
    // Only a serial port has a speed to name.
    CString number;
    if (m_record.m_RouteCode == DEVCOMM_PORT_SERIAL)
        number.Format("%u", static_cast<unsigned>(m_record.m_BaudRate));
    SetDlgItemText(IDC_COMM_BAUD_RATE, number);
    CString partner;
    if (m_record.m_CommunicateWith == 0)
        partner = QenText(IDS_QEN_PARTNER_PANEL);
    else if (m_record.m_CommunicateWith == 2)
        partner = QenText(IDS_QEN_PARTNER_SLAVE);
    else
        partner.Format("%u", static_cast<unsigned>(m_record.m_CommunicateWith));
    SetDlgItemText(IDC_COMM_PARTNER, partner);

    // After a transfer there is nothing left to cancel.
    if (m_code == DLG_TRANSFER_RESULT)
    {
        if (CWnd* cancel = GetDlgItem(IDCANCEL))
            cancel->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CCommSummaryDlg::OnCancel()
{
    EndDialog(m_code == DLG_TRANSFER_RESULT ? IDOK : IDCANCEL);
}
