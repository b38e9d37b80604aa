/*
 * Extends the system font dialog with a width and a height percentage kept in the font record. The
 * percentages go from the record into members and from there into the edits; OK reads them back,
 * checks the range and only then writes the record. The chosen font itself is written later, by
 * DoModal, once the dialog has ended with IDOK. A null record is allowed, and then nothing is
 * stored.
 */
#include "Choosers/CWindowsFontDialog.h"

#include <commctrl.h>
#include <dlgs.h>

#include <cstdlib>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Choosers/FontFaceChoice.h"
#include "MessageParam.h"
#include "Module.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The edit's number; a text that is no whole number reads as -1, which the range check refuses.
int32_t ReadPercent(HWND dialog, int editId)
{
    char text[16] = {};
    ::GetDlgItemTextA(dialog, editId, text, sizeof text);
    // The end pointer shows whether the whole text was a number: "50" gives 50, "12a" stops at the
    // letter and gives -1.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (text[0] == '\0' || end == nullptr || *end != '\0')
        return -1;
    return static_cast<int32_t>(value);
}
} // namespace

CWindowsFontDialog::CWindowsFontDialog(FontRecord* record, DWORD flags, HDC, CWnd* pParentWnd)
    : CFontDialog(record != nullptr ? &record->m_LogFont : nullptr, flags, pParentWnd), m_record(record)
{
    m_cf.hInstance = AfxGetResourceHandle();
    m_cf.lpTemplateName = MAKEINTRESOURCEA(IDD_SEVA_WINDOWS_FONT);
    CopyPercentages();
}

void CWindowsFontDialog::CopyPercentages()
{
    if (m_record == nullptr)
        return;
    // The width pairs with the character spacing and the height with the line spacing; OnOK writes
    // them back in the same pairs.
    m_widthPercent = m_record->m_CharacterSpacing;
    m_heightPercent = m_record->m_LineSpacing;
}

void CWindowsFontDialog::DoDataExchange(CDataExchange* pDX)
{
    CFontDialog::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate)
    {
        // Values are taken over unchecked, so the members can be out of range until OnOK has
        // tested them.
        m_widthPercent = ReadPercent(m_hWnd, IDC_FONT_WIDTH_PERCENT);
        m_heightPercent = ReadPercent(m_hWnd, IDC_FONT_HEIGHT_PERCENT);
        return;
    }
    ::SetDlgItemInt(m_hWnd, IDC_FONT_WIDTH_PERCENT, static_cast<UINT>(m_widthPercent), TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_FONT_HEIGHT_PERCENT, static_cast<UINT>(m_heightPercent), TRUE);
}

BOOL CWindowsFontDialog::OnInitDialog()
{
    for (int control : {grp1, chx1, chx2, cmb4})
        if (HWND item = ::GetDlgItem(m_hWnd, control))
            ::ShowWindow(item, SW_HIDE);
    if (m_record != nullptr)
        SelectFaceName(m_hWnd, m_record->m_LogFont.lfFaceName);
    CFontDialog::OnInitDialog();
    // Read again at each opening, so that a refused or cancelled entry of an earlier run does not
    // reappear.
    CopyPercentages();
    for (int spin : {IDC_FONT_WIDTH_SPIN, IDC_FONT_HEIGHT_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETRANGE32, kLowest, kHighest);
    // Three characters are enough for 100, and they keep a typed number far from overflowing.
    for (int edit : {IDC_FONT_WIDTH_PERCENT, IDC_FONT_HEIGHT_PERCENT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kLongestEntry, 0);
    UpdateData(FALSE);
    return FALSE;
}

void CWindowsFontDialog::Refuse(UINT messageText, int editId)
{
    CString text;
    FetchMessageText(messageText, text);
    MessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    // The whole text is selected, so that typing replaces the refused entry.
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

void CWindowsFontDialog::OnOK()
{
    UpdateData(TRUE);
    // Returning before the base class's OnOK keeps the dialog open and the record unchanged. The
    // width is tested first, so two bad entries are reported one at a time.
    if (m_widthPercent < kLowest || m_widthPercent > kHighest)
        return Refuse(TXT_MSG_FONT_WIDTH_PERCENT_RANGE, IDC_FONT_WIDTH_PERCENT);
    if (m_heightPercent < kLowest || m_heightPercent > kHighest)
        return Refuse(TXT_MSG_FONT_HEIGHT_PERCENT_RANGE, IDC_FONT_HEIGHT_PERCENT);
    if (m_record != nullptr)
    {
        LOGFONTA chosen;
        // The character set comes from the font selected now, because the record's LOGFONT is
        // refreshed only after the dialog has closed.
        GetCurrentFont(&chosen);
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, chosen.lfCharSet, Ptr(m_record->m_CodePage));
        m_record->m_CharacterSpacing = m_widthPercent;
        m_record->m_LineSpacing = m_heightPercent;
        m_record->m_RegisterPending = 1;
    }
    CFontDialog::OnOK();
}

INT_PTR CWindowsFontDialog::DoModal()
{
    const INT_PTR result = CFontDialog::DoModal();
    if (result == IDOK && m_record != nullptr)
        GetCurrentFont(&m_record->m_LogFont);
    return result;
}
