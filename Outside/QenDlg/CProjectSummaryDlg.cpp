#include "CProjectSummaryDlg.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"
#include "Records/Communication/HostTextEntry.h"
#include "SlotTable.h"

CProjectSummaryDlg::CProjectSummaryDlg(int code, ProjectOpenRecord& record)
    : CDialog(IDD_QEN_PROJECT_SUMMARY), m_code(code), m_record(record)
{
}

BOOL CProjectSummaryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UINT caption = IDS_QEN_CAPTION_CONVERTED_SETTINGS;
    if (m_code == DLG_CONVERSION_SETTINGS)
        caption = IDS_QEN_CAPTION_CONVERSION_SETTINGS;
    else if (m_code == DLG_CONVERSION_TARGET)
        caption = IDS_QEN_CAPTION_CONVERSION_TARGET;
    SetWindowText(QenText(caption));

    SetDlgItemText(IDC_SUMMARY_MODEL,
                   m_record.m_DatabaseText.IsEmpty() ? m_record.m_ModelTypeText : m_record.m_DatabaseText);
    SetDlgItemText(IDC_SUMMARY_NAME, m_record.m_ProjectName);
    // The target is where the packed project file goes; the settings live in the working folder.
    SetDlgItemText(IDC_SUMMARY_FOLDER,
                   m_code == DLG_CONVERSION_TARGET ? m_record.m_ProjectPath : m_record.m_ProjectFolder);

    HWND network = ::GetDlgItem(m_hWnd, IDC_SUMMARY_STATION_NETWORK);
    const BOOL converted = m_code == DLG_CONVERTED_PROJECT_SETTINGS;
    ::ShowWindow(network, converted ? SW_SHOW : SW_HIDE);
    ::SendMessageA(network, BM_SETCHECK, m_record.m_LinkFlag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    ::EnableWindow(network, converted && HostTypeHasStationNetwork());
    return TRUE;
}

// The link flag changes only where the box could be changed: a host type without a network keeps it.
void CProjectSummaryDlg::OnOK()
{
    HWND network = ::GetDlgItem(m_hWnd, IDC_SUMMARY_STATION_NETWORK);
    if (m_code == DLG_CONVERTED_PROJECT_SETTINGS && ::IsWindowEnabled(network))
        m_record.m_LinkFlag = ::SendMessageA(network, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

BOOL CProjectSummaryDlg::HostTypeHasStationNetwork() const
{
    CString hostType = m_record.m_ProtocolName;
    HostTextEntry defaults;
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&hostType),
                      reinterpret_cast<LPARAM>(&defaults)) != 0;
}
