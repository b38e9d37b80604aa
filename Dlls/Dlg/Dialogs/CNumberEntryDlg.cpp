/*
 * Asks for one whole number and stores it in the caller's record on OK. The limit on typed length
 * and the spin range guide the user, but the check in OnOK decides, and a refused entry keeps the
 * dialog open.
 */
#include "Dialogs/CNumberEntryDlg.h"

#include <cstdlib>

#include "Contracts/DialogLibrary/NumberEntryRecord.h"
#include "Contracts/ResourceLibrary/SevaSmallChooserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"

namespace
{
// Three characters are enough for kLargest, 999.
constexpr int kLength = 3;
}

CNumberEntryDlg::CNumberEntryDlg(NumberEntryRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_NUMBER_ENTRY, pParentWnd), m_record(record)
{
}

BOOL CNumberEntryDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    GeneralPageSteps::SetSpinRange(*this, IDC_NUMBER_ENTRY_SPIN, 0, kLargest);
    ::SendDlgItemMessageA(m_hWnd, IDC_NUMBER_ENTRY_EDIT, EM_LIMITTEXT, kLength, 0);
    UpdateData(FALSE);
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

// The leading integer counts (0 for a text that starts with no number); an empty text is refused.
void CNumberEntryDlg::OnOK()
{
    const CString text = GeneralPageSteps::TextOf(*this, IDC_NUMBER_ENTRY_EDIT);
    const long number = std::strtol(text, nullptr, 10);
    // Three characters still leave room for a sign, so "-5" gets this far and is refused as
    // negative.
    if (text.IsEmpty() || number < 0 || number > kLargest)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_NUMBER_ENTRY_RANGE), nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_NUMBER_ENTRY_EDIT);
        return;
    }
    if (m_record != nullptr)
        m_record->m_Number = static_cast<int32_t>(number);
    EndDialog(IDOK);
}
