/*
 * Connects the word command's template to WordCommandSteps, which do the actual editing.
 * OnInitDialog subclasses the edits and opens the steps; clicks, spin notices and page activation
 * are then passed on to them. OnApply lets the steps check the entries, and CommitToRecord lets
 * them write. Without a record there are no steps, and the handlers skip that part of their work.
 */
#include "ObjectPages/Command/CWordWriteCommandGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaWordCommandIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

IMPLEMENT_DYNAMIC(CWordWriteCommandGeneralPPage, CPartGeneralPage)

namespace
{
// The edits whose input method follows the user setting.
constexpr int kImeEdits[] = {IDC_WORDCMD_VALUE,  IDC_WORDCMD_SECOND, IDC_WORDCMD_DESTINATION,
                             IDC_WORDCMD_EXTRA2, IDC_WORDCMD_VALUE2, IDC_WORDCMD_EXTRA1};
} // namespace

// The steps ask the page through the callback which view is shown, and being owned by the page
// they cannot outlive it. A null record leaves m_steps null, the case the handlers test for.
CWordWriteCommandGeneralPPage::CWordWriteCommandGeneralPPage(WordCommandRecord* record)
    : CPartGeneralPage(IDD_SEVA_WORD_COMMAND, record, {}, -1),
      m_steps(record != nullptr ? std::make_unique<WordCommandSteps>(*this, *record, [this] { return IsDetail(); })
                                : nullptr)
{
}

CWordWriteCommandGeneralPPage::~CWordWriteCommandGeneralPPage() = default;

BOOL CWordWriteCommandGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (m_steps == nullptr)
        return TRUE;
    auto& record = *static_cast<WordCommandRecord*>(Record());
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_WORD_COMMAND);
    // the operation dialog's note belongs to the dialog form only
    GeneralPageSteps::Show(*this, {IDC_WORDCMD_NOTE}, false);
    // Position i in kImeEdits is position i in m_edits, so the table must not grow past the six
    // members. The subclassing comes before Open, which is given these edits.
    for (size_t i = 0; i < sizeof(kImeEdits) / sizeof(kImeEdits[0]); ++i)
        m_edits[i].SubclassWindow(::GetDlgItem(m_hWnd, kImeEdits[i]));
    ShowInitialView(record.m_CommentFlag);
    m_steps->Open({&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4], &m_edits[5]});
    if (IsDetail())
        m_steps->OnExtendedToggled();
    return TRUE;
}

bool CWordWriteCommandGeneralPPage::OnControl(int id, int code)
{
    if (m_steps == nullptr)
        return false;
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        // The view is switched first because the steps read it back through IsDetail.
        ToggleView();
        m_steps->OnExtendedToggled();
        return true;
    }
    if (id == ID_APPLY_NOW)
        return true; // a command's sheet previews nothing
    return m_steps->OnControl(id, code);
}

BOOL CWordWriteCommandGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (m_steps != nullptr && header != nullptr && header->code == UDN_DELTAPOS &&
        m_steps->OnSpin(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta))
    {
        // A nonzero result tells the up-down control not to move its own position, as the steps
        // have handled the change.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CWordWriteCommandGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (m_steps != nullptr && m_hWnd != nullptr)
        m_steps->OnActivated();
    return CPartGeneralPage::OnSetActive();
}

BOOL CWordWriteCommandGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    return TRUE;
}

BOOL CWordWriteCommandGeneralPPage::OnApply()
{
    if (m_steps == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { m_steps->ResetExtended(); }))
        return FALSE;
    return m_steps->Check() ? TRUE : FALSE;
}

void CWordWriteCommandGeneralPPage::CommitToRecord()
{
    if (m_steps != nullptr)
        m_steps->Commit();
}

void CWordWriteCommandGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateWordWriteCommandPage(void* record)
{
    return new CWordWriteCommandGeneralPPage(static_cast<WordCommandRecord*>(record));
}
