#include "CustomControls/CLibraryListBox.h"

namespace
{
constexpr UINT kLibraryEditId = 1;
constexpr int kLibraryEditMargin = 2;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CLibraryInPlaceEdit, CEdit)
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CLibraryListBox, CListBox)
    ON_MESSAGE(WM_RBUTTONUP, OnRButtonUp)
    ON_WM_KEYUP()
    ON_MESSAGE(WM_HSCROLL, OnScrollOrSize)
    ON_MESSAGE(WM_VSCROLL, OnScrollOrSize)
    ON_MESSAGE(WM_SIZE, OnScrollOrSize)
    ON_MESSAGE(WM_LIBRARY_EDIT_END, OnEditEnd)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()
// clang-format on

void CLibraryInPlaceEdit::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN)
        ::SendMessageA(::GetParent(m_hWnd), WM_LIBRARY_EDIT_END, 1, 0);
    else if (nChar == VK_ESCAPE)
        ::SendMessageA(::GetParent(m_hWnd), WM_LIBRARY_EDIT_END, 0, 0);
    else
        Default();
}

void CLibraryInPlaceEdit::OnKillFocus(CWnd*)
{
    Default();
    ::SendMessageA(::GetParent(m_hWnd), WM_LIBRARY_EDIT_END, 1, 0);
}

// Enter and Escape reach the edit instead of the dialog's buttons.
LRESULT CLibraryInPlaceEdit::OnGetDlgCode(WPARAM, LPARAM)
{
    return Default() | DLGC_WANTALLKEYS;
}

CLibraryListBox::~CLibraryListBox()
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.DestroyWindow();
}

int CLibraryListBox::CurrentLine() const
{
    if (GetCount() <= 0)
        return -1;
    bool several = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    return several ? static_cast<int>(::SendMessageA(m_hWnd, LB_GETCARETINDEX, 0, 0)) : GetCurSel();
}

void CLibraryListBox::BeginEdit()
{
    int line = CurrentLine();
    if (line < 0 || m_edit.GetSafeHwnd() != nullptr)
        return;
    CreateEditOver(line);
}

void CLibraryListBox::CreateEditOver(int line)
{
    RECT rect;
    ::SendMessageA(m_hWnd, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rect));
    rect.top -= kLibraryEditMargin;
    rect.bottom += kLibraryEditMargin;
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, kLibraryEditId))
        return;
    m_edit.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    m_edit.SetFont(GetFont());
    CString text;
    GetText(line, text);
    m_edit.SetWindowText(text);
    m_edit.SetSel(0, -1, TRUE);
    m_edit.SetFocus();
    m_EditedLine = line;
}

void CLibraryListBox::EndEdit(BOOL accept)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    if (accept && m_EditedLine >= 0)
    {
        CString edited;
        m_edit.GetWindowText(edited);
        CString old;
        GetText(m_EditedLine, old);
        int index = m_EditedLine;
        if (old != edited)
        {
            DeleteString(m_EditedLine);
            if (GetStyle() & LBS_SORT)
                index = AddString(edited);
            else
                index = static_cast<int>(::SendMessageA(m_hWnd, LB_INSERTSTRING, index,
                                                        reinterpret_cast<LPARAM>(static_cast<LPCSTR>(edited))));
            bool several = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
            if (several)
            {
                ::SendMessageA(m_hWnd, LB_SETSEL, TRUE, index);
                ::SendMessageA(m_hWnd, LB_SETCARETINDEX, index, FALSE);
            }
            else
                SetCurSel(index);
            if (GetStyle() & LBS_NOTIFY)
                ::SendMessageA(::GetParent(m_hWnd), WM_LIBRARY_LINE_CHANGED, index, reinterpret_cast<LPARAM>(&old));
        }
        m_LastEditIndex = index;
    }
    m_EditedLine = -1;
    // The edit's lost focus reports once more while it goes; the window is already on its way out.
    HWND edit = m_edit.Detach();
    ::DestroyWindow(edit);
}

LRESULT CLibraryListBox::OnEditEnd(WPARAM wParam, LPARAM)
{
    if (m_edit.GetSafeHwnd() == nullptr)
        return 0;
    m_edit.GetWindowText(m_EditText);
    EndEdit(static_cast<BOOL>(wParam));
    if (wParam == 1 && m_owner != nullptr)
        m_owner->OnLibraryEditAccepted(m_LastEditIndex);
    return 0;
}

LRESULT CLibraryListBox::OnRButtonUp(WPARAM, LPARAM lParam)
{
    LRESULT result = Default();
    if (m_owner != nullptr)
        m_owner->ForgetDuplicateNameShown();
    int line = CurrentLine();
    if (line < 0)
        return result;
    RECT rect;
    ::SendMessageA(m_hWnd, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&rect));
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (::PtInRect(&rect, point))
        BeginEdit();
    return result;
}

void CLibraryListBox::OnKeyUp(UINT nChar, UINT, UINT)
{
    Default();
    if (nChar == VK_INSERT)
        BeginEdit();
}

// The owner commits the name when the edit ends by a key, a click or the closing; here it is only kept.
LRESULT CLibraryListBox::OnScrollOrSize(WPARAM, LPARAM)
{
    if (m_edit.GetSafeHwnd() != nullptr)
    {
        m_edit.GetWindowText(m_EditText);
        EndEdit(TRUE);
    }
    return Default();
}

// Enter on the list box is taken by it, so the dialog's default button does not fire.
LRESULT CLibraryListBox::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        return DLGC_WANTMESSAGE;
    return Default();
}
