#include "CAboutDlg.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"

CAboutDlg::CAboutDlg(ThreeTextRecord& record) : CDialog(IDD_QEN_ABOUT), m_record(record) {}

// The record is only shown: nothing is read back.
void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate)
        return;
    DDX_Text(pDX, IDC_ABOUT_USER, m_record.m_UserName);
    DDX_Text(pDX, IDC_ABOUT_VERSION, m_record.m_VersionText);
    DDX_Text(pDX, IDC_ABOUT_COMPANY, m_record.m_CompanyName);
}
