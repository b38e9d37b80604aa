#include "CPanelInformationDlg.h"

#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/ResourceLibrary/QenDownloadIds.h"
#include "QenInput.h"

CPanelInformationDlg::CPanelInformationDlg(CommunicationSettings& record)
    : CDialog(IDD_QEN_PANEL_INFORMATION), m_record(record)
{
}

BOOL CPanelInformationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_record.m_Title.IsEmpty())
        SetWindowText(m_record.m_Title);
    const bool answered = m_record.m_ModelCode >= 0;
    SetDlgItemText(IDC_PANEL_OUTCOME,
                   QenText(answered ? IDS_QEN_PANEL_ANSWERED : IDS_QEN_PANEL_NOT_ANSWERED));
    SetDlgItemText(IDC_PANEL_PORT, m_record.m_PortName);
    CString number;
    if (m_record.m_RouteCode == DEVCOMM_PORT_SERIAL)
        number.Format("%u", static_cast<unsigned>(m_record.m_BaudRate));
    SetDlgItemText(IDC_PANEL_BAUD_RATE, number);
    number.Empty();
    if (answered)
        number.Format("%d", m_record.m_ModelCode);
    SetDlgItemText(IDC_PANEL_MODEL, number);
    SetDlgItemText(IDC_PANEL_CLOCK, m_record.m_PanelClock);
    // Only the readings of the clock bring one.
    const int shown = m_record.m_PanelClock.IsEmpty() ? SW_HIDE : SW_SHOW;
    for (int control : {IDC_PANEL_CLOCK_LABEL, IDC_PANEL_CLOCK})
        if (CWnd* window = GetDlgItem(control))
            window->ShowWindow(shown);
    return TRUE;
}
