/*
 * Refuses OK while the current key index is -1, and sets the focus after painting through
 * GetDlgItem, which relies on a key's index being its control id.
 */
#include "ObjectPages/Key/CPlainKeyChoiceDlg.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"

BEGIN_MESSAGE_MAP(CPlainKeyChoiceDlg, CKeyCodeCharacterPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPlainKeyChoiceDlg::CPlainKeyChoiceDlg(KeyButtonRecord* record) : CKeyCodeCharacterPage(record, nullptr, kTemplate) {}

void CPlainKeyChoiceDlg::OnOK()
{
    if (CurrentKeyIndex() == -1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_NO_KEY_CHOSEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    CDialog::OnOK();
}

void CPlainKeyChoiceDlg::OnPaint()
{
    // The default handling validates the window; without it Windows would keep sending WM_PAINT.
    Default();
    if (CurrentKeyIndex() != -1)
        if (HWND current = ::GetDlgItem(m_hWnd, CurrentKeyIndex()))
            ::SetFocus(current);
}
