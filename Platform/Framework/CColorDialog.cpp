#include "CColorDialog.h"

#include <cstring>

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* pParentWnd) : CDialog(0, pParentWnd), m_parent(pParentWnd)
{
    std::memset(&m_cc, 0, sizeof m_cc);
    for (COLORREF& custom : m_customColours)
        custom = RGB(255, 255, 255);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = m_customColours;
    m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    m_ownResult = 0;
    m_cc.Flags |= CC_ENABLEHOOK;
    m_cc.lpfnHook = HookProc;
    m_cc.lCustData = reinterpret_cast<LPARAM>(this);
    if (m_cc.hwndOwner == nullptr && m_parent != nullptr)
        m_cc.hwndOwner = m_parent->GetSafeHwnd();
    const BOOL chosen = ::ChooseColorA(&m_cc);
    if (m_hWnd != nullptr)
        Detach();
    if (m_ownResult != 0)
        return m_ownResult;
    return chosen ? IDOK : IDCANCEL;
}

void CColorDialog::EndDialogWith(int result)
{
    m_ownResult = result;
    ::EndDialog(m_hWnd, result);
}

BOOL CColorDialog::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

UINT_PTR CALLBACK CColorDialog::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto* dialog = reinterpret_cast<CColorDialog*>(reinterpret_cast<CHOOSECOLORA*>(lParam)->lCustData);
        dialog->Attach(hWnd);
        const BOOL setFocus = dialog->OnInitDialog();
        dialog->NotifyObserver();
        return setFocus;
    }
    auto* dialog = dynamic_cast<CColorDialog*>(CWnd::FromHandlePermanent(hWnd));
    return dialog != nullptr ? Route(dialog, message, wParam, lParam) : 0;
}

// The system dialog keeps its own OK and Cancel; the derived dialog's controls go through its map.
UINT_PTR CColorDialog::Route(CColorDialog* dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        return 0;
    if (message == WM_DRAWITEM)
    {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* control = draw != nullptr ? CWnd::FromHandlePermanent(draw->hwndItem) : nullptr;
        LRESULT result = 0;
        return control != nullptr && control->OnChildNotify(message, wParam, lParam, &result);
    }
    if (message != WM_COMMAND)
        return 0;
    return dialog->OnCommand(wParam, lParam) ? 1 : 0;
}
