// The list box made anew with creation-time styles added.
#include "CListBox.h"

BOOL CListBox::AddCreationStyles(DWORD dwStyles)
{
    if (m_hWnd == nullptr)
        return FALSE;
    const DWORD style = GetStyle();
    if ((style & dwStyles) == dwStyles)
        return TRUE;
    HWND old = m_hWnd;
    HWND parent = ::GetParent(old);
    RECT rect = {};
    ::GetWindowRect(old, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    const int id = ::GetDlgCtrlID(old);
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(old, GWL_EXSTYLE));
    HFONT font = GetFont();
    HWND previous = ::GetWindow(old, GW_HWNDPREV);
    HWND created = ::CreateWindowExA(exStyle, "LISTBOX", nullptr, style | dwStyles, rect.left, rect.top,
                                     rect.right - rect.left, rect.bottom - rect.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(old, GWLP_HINSTANCE)), nullptr);
    if (created == nullptr)
        return FALSE;
    UnsubclassWindow();
    ::DestroyWindow(old);
    ::SetWindowPos(created, previous != nullptr ? previous : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return SubclassWindow(created);
}
