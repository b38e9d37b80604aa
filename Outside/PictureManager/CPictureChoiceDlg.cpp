#include "CPictureChoiceDlg.h"

#include "PictureChoiceIds.h"

CPictureChoiceDlg::CPictureChoiceDlg(const PictureStore& store, int32_t current)
    : CDialog(IDD_PICTURE_CHOICE), m_store(store), m_current(current)
{
}

BOOL CPictureChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND list = ::GetDlgItem(m_hWnd, IDC_PICTURE_LIST);
    for (int32_t number : m_store.Numbers())
    {
        LRESULT index = ::SendMessageA(
            list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_store.Find(number)->name)));
        ::SendMessageA(list, LB_SETITEMDATA, index, number);
        if (number == m_current)
            ::SendMessageA(list, LB_SETCURSEL, index, 0);
    }
    return TRUE;
}

void CPictureChoiceDlg::OnOK()
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_PICTURE_LIST);
    LRESULT index = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return; // nothing chosen yet: the dialog stays open
    m_chosen = static_cast<int32_t>(::SendMessageA(list, LB_GETITEMDATA, index, 0));
    CDialog::OnOK();
}
