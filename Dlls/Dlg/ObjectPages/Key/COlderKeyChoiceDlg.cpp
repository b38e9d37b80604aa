/*
 * OK ends the dialog only when a key is current; at index -1 it shows a stop message and leaves
 * the dialog open.
 */
#include "ObjectPages/Key/COlderKeyChoiceDlg.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"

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
