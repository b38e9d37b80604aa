#include "Frame/SheetButtonRow.h"

#include "CButton.h"
#include "CWnd.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"

namespace SheetButtonRow
{
bool ChildRect(HWND sheet, int id, RECT& rect)
{
    HWND child = ::GetDlgItem(sheet, id);
    if (child == nullptr)
        return false;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

void MoveChild(HWND sheet, int id, int left, const RECT& shape)
{
    HWND child = ::GetDlgItem(sheet, id);
    if (child != nullptr)
        ::SetWindowPos(child, nullptr, left, shape.top, shape.right - shape.left, shape.bottom - shape.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CreateLikeOk(CWnd& sheet, CButton& button, UINT id, const CString& caption, const RECT& place)
{
    if (button.GetSafeHwnd() == nullptr &&
        !button.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place, &sheet, id))
        return false;
    HWND ok = ::GetDlgItem(sheet.GetSafeHwnd(), IDOK);
    button.SetFont(ok != nullptr ? reinterpret_cast<HFONT>(::SendMessageA(ok, WM_GETFONT, 0, 0)) : nullptr);
    return true;
}

bool CreateDetailsButton(CWnd& sheet, CButton& button, UINT failureBoxStyle)
{
    RECT ok = {};
    ChildRect(sheet.GetSafeHwnd(), IDOK, ok);
    if (CreateLikeOk(sheet, button, ID_DETAILS_BUTTON, UiText(TXT_UI_SHOW_DETAIL_VIEW), ok))
        return true;
    AfxShowMessageBox(sheet.GetSafeHwnd(), MessageText(TXT_MSG_EXTRA_BUTTON_FAILED), nullptr, failureBoxStyle,
                      0);
    return false;
}

bool LayOutFromHelp(HWND sheet)
{
    RECT ok = {}, cancel = {}, help = {}, details = {};
    if (!ChildRect(sheet, ID_DETAILS_BUTTON, details) || !ChildRect(sheet, IDHELP, help))
        return false;
    ChildRect(sheet, IDOK, ok);
    ChildRect(sheet, IDCANCEL, cancel);
    int detailsLeft = help.left - kButtonGap - (details.right - details.left);
    MoveChild(sheet, ID_DETAILS_BUTTON, detailsLeft, details);
    int cancelLeft = detailsLeft - kButtonGap - (cancel.right - cancel.left);
    MoveChild(sheet, IDCANCEL, cancelLeft, cancel);
    MoveChild(sheet, IDOK, cancelLeft - kButtonGap - (ok.right - ok.left), ok);
    return true;
}

void SetDetailsButton(CButton& button, BOOL enable, LPCSTR caption)
{
    if (button.GetSafeHwnd() == nullptr)
        return;
    button.EnableWindow(enable);
    if (caption != nullptr && *caption != '\0')
        button.SetWindowText(caption);
    button.SetFocus();
}
} // namespace SheetButtonRow
