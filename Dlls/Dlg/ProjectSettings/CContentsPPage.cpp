/*
 * Carries the project comment from the settings record into an edit field and back. The
 * constructor copies the text, OnInitDialog shows the copy, and OnOK writes the edited text
 * through the record pointer, so the record must outlive the page.
 */
#include "ProjectSettings/CContentsPPage.h"

#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"

IMPLEMENT_DYNCREATE(CContentsPPage, CProjectSettingsPage)

CContentsPPage::CContentsPPage() : CProjectSettingsPage(IDD_SEVA_CONTENTS_PAGE, nullptr, kHelpContext) {}

CContentsPPage::CContentsPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_CONTENTS_PAGE, record, kHelpContext)
{
    if (record != nullptr)
        m_text = record->m_ProjectComment;
}

CContentsPPage::~CContentsPPage() = default;

BOOL CContentsPPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, IDC_CNT_TEXT, EM_LIMITTEXT, kTextLimit, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_CNT_TEXT, m_text);
    return result;
}

// The edit's text as typed: its own CR LF between lines, none where the edit only wraps a long line.
void CContentsPPage::OnOK()
{
    // A page whose window does not exist has no text to read, so the stored comment stays as it
    // is.
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
    {
        m_text = GeneralPageSteps::TextOf(*this, IDC_CNT_TEXT);
        m_record->m_ProjectComment = m_text;
    }
    CProjectSettingsPage::OnOK();
}

CPropertyPage* __cdecl CreateContentsPage(void* record)
{
    return new CContentsPPage(static_cast<ProjectSettings*>(record));
}
