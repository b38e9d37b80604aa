#include "UserComm/CSubCommandPage.h"

#include <cctype>
#include <cstring>

#include "UserComm/CSubPageHostDlg.h"

BEGIN_MESSAGE_MAP(CSubCommandPage, CBaseDlg)
    ON_MESSAGE(WM_SUBPAGE_FOCUS, OnSubPageFocus)
END_MESSAGE_MAP()

CSubCommandPage::CSubCommandPage(UINT templateId, CSubPageHostDlg* host) : CBaseDlg(templateId, host), m_host(host)
{
}

CSubCommandPage::~CSubCommandPage() = default;

int CSubCommandPage::CanLeave()
{
    StoreRecord();
    return 1;
}

void CSubCommandPage::EnableHostOk(bool enable)
{
    if (m_host != nullptr)
        m_host->EnableOk(enable);
}

void CSubCommandPage::FocusControl(HWND dialog, HWND control)
{
    if (dialog == nullptr || control == nullptr)
        return;
    ::SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    ::SetActiveWindow(::GetAncestor(control, GA_ROOT));
}

bool CSubCommandPage::ProcessMnemonic(HWND window, LPCSTR keyName)
{
    if (window == nullptr || keyName == nullptr || keyName[0] == '\0' || keyName[1] != '\0')
        return false;
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(keyName[0])));
    for (HWND control = ::GetNextDlgGroupItem(window, nullptr, FALSE); control != nullptr;
         control = ::GetWindow(control, GW_HWNDNEXT))
    {
        if (!::IsWindowEnabled(control))
            continue;
        char caption[256] = {};
        ::GetWindowTextA(control, caption, sizeof caption);
        const char* amp = std::strchr(caption, '&');
        if (amp == nullptr || std::toupper(static_cast<unsigned char>(amp[1])) != key)
            continue;
        char className[32] = {};
        ::GetClassNameA(control, className, sizeof className);
        HWND target = control;
        if (lstrcmpiA(className, "Static") == 0)
        {
            target = ::GetWindow(control, GW_HWNDNEXT);
            if (target == nullptr)
                return false;
            ::GetClassNameA(target, className, sizeof className);
        }
        if (lstrcmpiA(className, "Button") == 0)
        {
            ::SendMessageA(target, BM_SETCHECK, BST_CHECKED, 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(target), BN_CLICKED),
                           reinterpret_cast<LPARAM>(target));
            for (HWND other = ::GetNextDlgGroupItem(window, target, FALSE); other != nullptr && other != target;
                 other = ::GetNextDlgGroupItem(window, other, FALSE))
            {
                char otherClass[32] = {};
                ::GetClassNameA(other, otherClass, sizeof otherClass);
                if (lstrcmpiA(otherClass, "Button") == 0)
                    ::SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
        else if (lstrcmpiA(className, "Edit") == 0)
            ::SendMessageA(target, EM_SETSEL, 0, -1);
        ::SetFocus(target);
        return true;
    }
    return false;
}

BOOL CSubCommandPage::PreTranslateMessage(MSG* pMsg)
{
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    const HWND first = ::GetDlgItem(m_hWnd, FirstControl());
    const HWND last = ::GetDlgItem(m_hWnd, LastControl());
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && m_host != nullptr)
    {
        if (!shift && pMsg->hwnd == last)
        {
            m_host->FocusFromPage(1);
            return TRUE;
        }
        if (shift && pMsg->hwnd == first)
        {
            m_host->FocusFromPage(0);
            return TRUE;
        }
    }
    if (pMsg->message == WM_SYSKEYDOWN && alt)
        m_altWindow = pMsg->hwnd;
    if (pMsg->message == WM_SYSKEYUP && alt && pMsg->hwnd == m_altWindow && pMsg->hwnd != m_hWnd && m_host != nullptr)
    {
        char keyName[10] = {};
        ::GetKeyNameTextA(static_cast<LONG>(pMsg->lParam), keyName, sizeof keyName);
        if (MayForwardMnemonic())
            m_host->ForwardMnemonic(keyName);
        return TRUE;
    }
    return CBaseDlg::PreTranslateMessage(pMsg);
}

LRESULT CSubCommandPage::OnSubPageFocus(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0)
        return ProcessMnemonic(m_hWnd, reinterpret_cast<LPCSTR>(lParam)) ? 1 : 0;
    UpdateData(TRUE);
    FocusControl(m_host != nullptr ? m_host->GetSafeHwnd() : m_hWnd,
                 ::GetDlgItem(m_hWnd, wParam != 0 ? FirstControl() : LastControl()));
    return 1;
}
