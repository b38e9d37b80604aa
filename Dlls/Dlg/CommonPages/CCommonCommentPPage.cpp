/*
 * Moves a part's comment between the record and an edit, and carries the state of the sheet's
 * extra button along with it. Activation loads both from the record, leaving the page stores both,
 * and OK stores the text alone. The button's caption is set in OnToggle, so opening runs that
 * handler to bring the caption in line. Without a record nothing is loaded or stored.
 */
#include "CommonPages/CCommonCommentPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"

IMPLEMENT_DYNCREATE(CCommonCommentPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonCommentPPage, CPartPropertyPage)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnToggle)
END_MESSAGE_MAP()
// clang-format on

CCommonCommentPPage::CCommonCommentPPage() : CPartPropertyPage(IDD_SEVA_COMMENT_PAGE, nullptr) {}

CCommonCommentPPage::CCommonCommentPPage(PartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_COMMENT_PAGE, record), m_toggleState(record != nullptr && record->m_CommentFlag == 1 ? 1 : 0)
{
}

CCommonCommentPPage::~CCommonCommentPPage() = default;

void CCommonCommentPPage::DoDataExchange(CDataExchange* pDX)
{
    CPartPropertyPage::DoDataExchange(pDX);
    // Data exchange can run many times, but a window may be subclassed only once, so the attached
    // handle guards the call.
    if (m_comment.GetSafeHwnd() == nullptr)
        if (HWND edit = pDX->PrepareCtrl(IDC_COMMENT_TEXT))
            m_comment.SubclassWindow(edit);
}

BOOL CCommonCommentPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_sheet = GetParent();
    m_comment.SetLimitText(kCommentLength);
    if (Parts() != nullptr)
        m_comment.SetWindowText(Parts()->m_Comment);
    if (Parts() != nullptr && Parts()->m_CommentFlag == 1)
    {
        // Starting from 0 makes OnToggle flip the state to 1 and set the matching caption;
        // starting from 1 would end at 0.
        m_toggleState = 0;
        OnToggle();
        m_toggleState = 1;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CCommonCommentPPage::OnToggle()
{
    m_toggleState = m_toggleState != 0 ? 0 : 1;
    const CString simple = UiText(TXT_UI_SHOW_SIMPLE_VIEW);
    const CString detail = UiText(TXT_UI_SHOW_DETAIL_VIEW);
    // The caption names the view the next press leads to: state 1 offers the simple view, state 0
    // the detail view.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetExtraButtonText(m_toggleState != 0 ? simple : detail);
}

void CCommonCommentPPage::CommitToRecord()
{
    UpdateData(TRUE);
    if (Parts() != nullptr && m_comment.GetSafeHwnd() != nullptr)
        m_comment.GetWindowText(Parts()->m_Comment);
}

BOOL CCommonCommentPPage::OnSetActive()
{
    // Reloading picks up changes made to the record while another page was active.
    if (Parts() != nullptr)
    {
        m_comment.SetWindowText(Parts()->m_Comment);
        m_toggleState = Parts()->m_CommentFlag == 1 ? 1 : 0;
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CCommonCommentPPage::OnKillActive()
{
    CommitToRecord();
    if (Parts() != nullptr)
        Parts()->m_CommentFlag = m_toggleState == 1 ? 1 : 0;
    return TRUE;
}

BOOL CCommonCommentPPage::OnApply()
{
    // A property sheet sends the kill-active notification to the active page before it applies, so
    // text and state are already stored.
    return TRUE;
}

WPARAM CCommonCommentPPage::ApplyUpdateCode() const
{
    return Parts() != nullptr && Parts()->m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

void CCommonCommentPPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonCommentPage(void* record)
{
    // The pointer is cast without a check, so it must point at a PartsRecord; the caller receives
    // the new page.
    return new CCommonCommentPPage(static_cast<PartsRecord*>(record));
}
