#include "CPanelInformationDlg.h"

#include "Contracts/ResourceLibrary/QenDownloadIds.h"

CPanelInformationDlg::CPanelInformationDlg(CommunicationSettings& record)
    : CDialog(IDD_QEN_PANEL_INFORMATION), m_record(record)
{
}

BOOL CPanelInformationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PANEL_PORT, m_record.m_PortName);
    CString model;
    if (m_record.m_ModelCode >= 0)
        model.Format("%d", m_record.m_ModelCode);
    SetDlgItemText(IDC_PANEL_MODEL, model);
    return TRUE;
}
