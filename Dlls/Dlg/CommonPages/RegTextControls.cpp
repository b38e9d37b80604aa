/*
 * Wraps the Win32 calls a page makes on its child controls, each looked up by id at the moment of
 * the call, so nothing is cached between calls. The list functions treat an item's data as its
 * value and its position as a mere place: AddItem and InsertItem store the value, FindValue
 * searches for it, and SelectValue and SelectedValue set and read the selection through it. The
 * two group functions return id lists for callers to loop over.
 */
#include "CommonPages/RegTextControls.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"

namespace RegTextControls
{
CString TextOf(HWND page, int id)
{
    CString text;
    const int length = ::GetWindowTextLengthA(::GetDlgItem(page, id));
    if (length > 0)
    {
        // One more than the length, for the terminating zero that GetDlgItemTextA writes. The
        // reported length may exceed the real one, so the text is taken up to the first zero.
        std::string buffer(static_cast<size_t>(length) + 1, '\0');
        ::GetDlgItemTextA(page, id, buffer.data(), length + 1);
        text = buffer.c_str();
    }
    return text;
}

void Enable(HWND page, int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(page, id), enable ? TRUE : FALSE);
}

void Show(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}

void ShowEnabled(HWND page, int id, bool show, bool enable)
{
    Show(page, id, show);
    Enable(page, id, enable);
}

bool Enabled(HWND page, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}

bool Shown(HWND page, int id)
{
    // Reads the control's own style bit. IsWindowVisible would also ask the parents and give false
    // for each control while the page itself is hidden.
    return (::GetWindowLongA(::GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

void MoveOnto(HWND page, int id, int placeOf)
{
    // The place is read in screen coordinates and mapped as two points into the page's client
    // area, which is what SetWindowPos expects for a child window. The z-order, and with it the
    // tab order, stays as it was.
    HWND other = ::GetDlgItem(page, placeOf);
    RECT place = {};
    ::GetWindowRect(other, &place);
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    ::ShowWindow(other, SW_HIDE);
    ::SetWindowPos(::GetDlgItem(page, id), nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

int SelectedValue(HWND page, int list, int fallback)
{
    const LRESULT position = ::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0);
    return position == CB_ERR ? fallback
                              : static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETITEMDATA, position, 0));
}

// The first of several items with the same value wins; an empty list gives -1.
int FindValue(HWND page, int list, int value)
{
    const int count = static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETITEMDATA, i, 0)) == value)
            return i;
    return -1;
}

bool SelectValue(HWND page, int list, int value)
{
    // A position of -1 passed to CB_SETCURSEL clears the selection, so a failed search does not
    // leave the former item selected.
    const int position = FindValue(page, list, value);
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    return position >= 0;
}

void AddItem(HWND page, int list, const CString& text, int value)
{
    // A sorted list may place the text anywhere, so the value goes to the position the list
    // reports.
    const LRESULT position = ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(text)));
    ::SendDlgItemMessageA(page, list, CB_SETITEMDATA, static_cast<WPARAM>(position), value);
}

// The value is set at the position passed in, not at a reported one, so it has to be a real index
// from 0 to the item count.
void InsertItem(HWND page, int list, int position, const CString& text, int value)
{
    ::SendDlgItemMessageA(page, list, CB_INSERTSTRING, position, reinterpret_cast<LPARAM>(LPCSTR(text)));
    ::SendDlgItemMessageA(page, list, CB_SETITEMDATA, position, value);
}

std::initializer_list<int> OnDescriptionGroup()
{
    // Must stay static: an initializer_list only refers to its array, and copies of a local one
    // would point to dead storage after the return.
    static const std::initializer_list<int> group = {
        IDC_REGTEXT_ON_GROUP,         IDC_REGTEXT_ON_WINDOWS_FONT,       IDC_REGTEXT_ON_FACE_LABEL,
        IDC_REGTEXT_ON_FACE,          IDC_REGTEXT_ON_POINTS_LABEL,       IDC_REGTEXT_ON_POINTS,
        IDC_REGTEXT_ON_SCRIPT_LABEL,  IDC_REGTEXT_ON_SCRIPT,             IDC_REGTEXT_ON_STYLE_LABEL,
        IDC_REGTEXT_ON_STYLE,         IDC_REGTEXT_ON_SECOND_PERCENT_LABEL, IDC_REGTEXT_ON_SECOND_PERCENT,
        IDC_REGTEXT_ON_FIRST_PERCENT_LABEL, IDC_REGTEXT_ON_FIRST_PERCENT};
    return group;
}

std::initializer_list<int> OffDescriptionGroup()
{
    // Static for the same reason as the ON group's list.
    static const std::initializer_list<int> group = {
        IDC_REGTEXT_OFF_GROUP,        IDC_REGTEXT_OFF_WINDOWS_FONT,       IDC_REGTEXT_OFF_FACE_LABEL,
        IDC_REGTEXT_OFF_FACE,         IDC_REGTEXT_OFF_FIRST_PERCENT_LABEL, IDC_REGTEXT_OFF_POINTS,
        IDC_REGTEXT_OFF_POINTS_LABEL, IDC_REGTEXT_OFF_SCRIPT,             IDC_REGTEXT_OFF_STYLE_LABEL,
        IDC_REGTEXT_OFF_STYLE,        IDC_REGTEXT_OFF_SCRIPT_LABEL,       IDC_REGTEXT_OFF_SECOND_PERCENT,
        IDC_REGTEXT_OFF_SECOND_PERCENT_LABEL, IDC_REGTEXT_OFF_FIRST_PERCENT};
    return group;
}
} // namespace RegTextControls
