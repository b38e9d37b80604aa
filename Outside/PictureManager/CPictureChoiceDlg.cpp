#include "CPictureChoiceDlg.h"

#include "PictureChoiceIds.h"

CPictureChoiceDlg::CPictureChoiceDlg(const PictureStore& store, int32_t current, bool several)
    : CDialog(several ? IDD_PICTURE_LIST_CHOICE : IDD_PICTURE_CHOICE), m_store(store), m_current(current),
      m_several(several)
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
    std::vector<int> rows;
    if (m_several)
    {
        rows.resize(static_cast<size_t>(::SendMessageA(list, LB_GETCOUNT, 0, 0)));
        const LRESULT selected =
            rows.empty() ? 0 : ::SendMessageA(list, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
        rows.resize(selected > 0 ? static_cast<size_t>(selected) : 0);
    }
    else
    {
        const LRESULT index = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
        if (index != LB_ERR)
            rows.push_back(static_cast<int>(index));
    }
    if (rows.empty())
        return; // nothing chosen yet: the dialog stays open
    for (int row : rows)
        m_chosen.push_back(static_cast<int32_t>(::SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
    CDialog::OnOK();
}
