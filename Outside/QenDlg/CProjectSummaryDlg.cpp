#include "CProjectSummaryDlg.h"

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"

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
    return TRUE;
}
