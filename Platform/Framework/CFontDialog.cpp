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
    if (m_cf.hwndOwner == nullptr && m_parent != nullptr)
        m_cf.hwndOwner = m_parent->GetSafeHwnd();
    const BOOL chosen = ::ChooseFontA(&m_cf);
    if (m_hWnd != nullptr)
        Detach();
    m_cf.lpLogFont = &m_logFont;
    if (!chosen)
        return IDCANCEL;
    m_logFont = working;
    return IDOK;
}

void CFontDialog::GetCurrentFont(LOGFONTA* out) const
{
    if (out != nullptr)
        *out = m_logFont;
}

UINT_PTR CALLBACK CFontDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    auto* dialog = reinterpret_cast<CFontDialog*>(reinterpret_cast<CHOOSEFONTA*>(lParam)->lCustData);
    dialog->Attach(hWnd);
    dialog->NotifyObserver();
    return TRUE;
}
