/*
 * Runs the system's font dialog as a framework dialog. DoModal passes the system a hook and this
 * object's address; the hook attaches the object to the window at WM_INITDIALOG, lets OnOK decide
 * about the OK button and hands other messages to Route. When the system call returns, the object
 * is detached and the chosen font is kept only if the user accepted it.
 */
#include "CFontDialog.h"

#include <cstring>

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CWnd* pParentWnd) : CDialog(0, pParentWnd), m_parent(pParentWnd)
{
    std::memset(&m_cf, 0, sizeof m_cf);
    std::memset(&m_logFont, 0, sizeof m_logFont);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_logFont;
    m_cf.Flags = flags;
    if (initial != nullptr)
    {
        m_logFont = *initial;
        // Without this flag ChooseFont ignores the font passed in and starts with its own choice.
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

// The system's dialog works on a copy: some versions write into the font while the dialog opens,
// and a cancelled dialog must leave the font as it was.
INT_PTR CFontDialog::DoModal()
{
    LOGFONTA working = m_logFont;
    m_cf.lpLogFont = &working;
    m_cf.Flags |= CF_ENABLEHOOK;
    m_cf.lpfnHook = HookProc;
    m_cf.lCustData = reinterpret_cast<LPARAM>(this);
    // An owner already set in m_cf wins over the parent. The parent's handle is read here and not
    // in the constructor, so its window may be created in between.
    if (m_cf.hwndOwner == nullptr && m_parent != nullptr)
        m_cf.hwndOwner = m_parent->GetSafeHwnd();
    const BOOL chosen = ::ChooseFontA(&m_cf);
    // The window is gone once ChooseFontA returns. Dropping the handle also makes GetCurrentFont
    // read m_logFont again instead of sending to a dead window.
    if (m_hWnd != nullptr)
        Detach();
    // The working copy lives on this stack frame, so m_cf must not keep pointing at it.
    m_cf.lpLogFont = &m_logFont;
    if (!chosen)
        return IDCANCEL;
    m_logFont = working;
    return IDOK;
}

void CFontDialog::GetCurrentFont(LOGFONTA* out) const
{
    if (out == nullptr)
        return;
    if (m_hWnd != nullptr)
        ::SendMessageA(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(out));
    else
        *out = m_logFont;
}

BOOL CFontDialog::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CFontDialog::OnOK()
{
    // HookProc clears this flag before each call of OnOK. An override that returns without calling
    // this method leaves it FALSE, and the dialog stays open.
    m_systemOk = TRUE;
}

UINT_PTR CALLBACK CFontDialog::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        // The window is not attached to an object yet, so the object comes from the custom data
        // that DoModal stored; later messages find it by the window's handle.
        auto* dialog = reinterpret_cast<CFontDialog*>(reinterpret_cast<CHOOSEFONTA*>(lParam)->lCustData);
        dialog->Attach(hWnd);
        const BOOL setFocus = dialog->OnInitDialog();
        dialog->NotifyObserver();
        return setFocus;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED)
    {
        auto* dialog = dynamic_cast<CFontDialog*>(CWnd::FromHandlePermanent(hWnd));
        if (dialog == nullptr)
            return 0;
        dialog->m_systemOk = FALSE;
        dialog->OnOK();
        return dialog->m_systemOk ? 0 : 1; // 1 keeps the dialog open
    }
    auto* dialog = dynamic_cast<CFontDialog*>(CWnd::FromHandlePermanent(hWnd));
    return dialog != nullptr ? Route(dialog, message, wParam, lParam) : 0;
}

// The system dialog keeps its own OK and Cancel; the controls a derived template adds go through the
// derived dialog's commands and notices, and owner-drawn ones draw themselves.
UINT_PTR CFontDialog::Route(CFontDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        // Answering 0 leaves these to the system dialog. The click on OK does not get here,
        // because HookProc has dealt with it.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            return 0;
        return dialog->OnCommand(wParam, lParam) ? 1 : 0;
    case WM_NOTIFY:
    {
        // A dialog procedure's return value only says whether the message was handled, so the
        // notice's own result travels through DWLP_MSGRESULT.
        LRESULT result = 0;
        if (!dialog->OnNotify(wParam, lParam, &result))
            return 0;
        ::SetWindowLongPtrA(dialog->m_hWnd, DWLP_MSGRESULT, result);
        return 1;
    }
    case WM_DRAWITEM:
    {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The drawing request arrives at the dialog and is passed on to the control's own object;
        // a control without one is left to the system.
        CWnd* control = draw != nullptr ? CWnd::FromHandlePermanent(draw->hwndItem) : nullptr;
        LRESULT result = 0;
        return control != nullptr && control->OnChildNotify(message, wParam, lParam, &result);
    }
    default:
        return 0;
    }
}
