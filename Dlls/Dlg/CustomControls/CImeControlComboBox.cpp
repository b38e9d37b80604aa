#include "CustomControls/CImeControlComboBox.h"

BEGIN_MESSAGE_MAP(CImeControlComboBox, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, OnEditUpdate)
END_MESSAGE_MAP()

BOOL CImeControlComboBox::OnEditUpdate()
{
    if (m_typeAhead != 0)
        CompleteTypedText();
    return FALSE; // the parent still hears of the change
}

void CImeControlComboBox::CompleteTypedText()
{
    CString typed;
    GetWindowText(typed);
    if (typed.IsEmpty())
        return;
    DWORD start = 0;
    DWORD end = 0;
    const LRESULT selection = ::SendMessageA(m_hWnd, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                                             reinterpret_cast<LPARAM>(&end));
    const bool hadSelection = selection != CB_ERR;
    const int match = static_cast<int>(
        ::SendMessageA(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(typed))));
    if (match != CB_ERR)
        SetCurSel(match);
    else
    {
        SetWindowText(typed);
        if (hadSelection)
            ::SendMessageA(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
    }
    const DWORD length = static_cast<DWORD>(typed.GetLength());
    if (!hadSelection || end >= length)
        ::SendMessageA(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(length, -1));
    else
        ::SendMessageA(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

LRESULT CImeControlComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_ime.BeforeDefault(m_hWnd, message);
    return CComboBox::DefWindowProc(message, wParam, lParam);
}
