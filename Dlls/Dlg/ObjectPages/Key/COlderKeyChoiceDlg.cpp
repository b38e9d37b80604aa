#include "ObjectPages/Key/COlderKeyChoiceDlg.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"

BEGIN_MESSAGE_MAP(COlderKeyChoiceDlg, CKeyCodeCharacterPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COlderKeyChoiceDlg::COlderKeyChoiceDlg(KeyButtonRecord* record) : CKeyCodeCharacterPage(record, nullptr, kTemplate) {}

void COlderKeyChoiceDlg::OnOK()
{
    if (CurrentKeyIndex() == -1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_NO_KEY_CHOSEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    CDialog::OnOK();
}

void COlderKeyChoiceDlg::OnPaint()
{
    Default();
    if (CurrentKeyIndex() != -1)
        if (HWND current = ::GetDlgItem(m_hWnd, CurrentKeyIndex()))
            ::SetFocus(current);
}
