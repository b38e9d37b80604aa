#include "Frame/CBaseDlg.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Frame/HelpRequest.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CBaseDlg, CDialog)

namespace
{
// The old wheel message exists only on Windows 95 (4.0) and NT 3.x; elsewhere the id stays 0 and the
// map's entry never matches (registered messages start at 0xC000).
UINT RegisterWheelRollMessage()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!::GetVersionExA(&version))
        return 0;
    bool oldWindows = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && version.dwMajorVersion == 4 &&
                      version.dwMinorVersion == 0;
    bool oldNt = version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 3 &&
                 version.dwMinorVersion == 0;
    return oldWindows || oldNt ? ::RegisterWindowMessageA("MSWHEEL_ROLLMSG") : 0;
}

const UINT g_wheelRollMessage = RegisterWheelRollMessage();

// The dialog whose modal loop runs on this thread: the message filter hands it the loop's messages.
thread_local CBaseDlg* t_modalDialog = nullptr;
thread_local HHOOK t_filterHook = nullptr;

LRESULT CALLBACK ModalMessageFilter(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* message = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && t_modalDialog != nullptr && message != nullptr &&
        t_modalDialog->GetSafeHwnd() != nullptr &&
        (message->hwnd == t_modalDialog->GetSafeHwnd() || ::IsChild(t_modalDialog->GetSafeHwnd(), message->hwnd)) &&
        t_modalDialog->PreTranslateMessage(message))
        return 1;
    return ::CallNextHookEx(t_filterHook, code, wParam, lParam);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CBaseDlg, CDialog)
    ON_COMMAND(ID_DEFAULT_HELP, OnDefaultHelp)
    ON_MESSAGE(WM_HELP, OnHelpKey)
    ON_MESSAGE(WM_PLACE_FOUND_DIALOG, OnPlaceFoundDialog)
    ON_REGISTERED_MESSAGE(g_wheelRollMessage, OnWheelRoll)
END_MESSAGE_MAP()
// clang-format on

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd)
{
    ::ZeroMemory(&m_ExchangeFont, sizeof(m_ExchangeFont));
    SendToDeviceManager(WM_DM_ENTER_SCOPE, DM_SCOPE_DIALOG, 0);
}

CBaseDlg::~CBaseDlg()
{
    SendToDeviceManager(WM_DM_LEAVE_SCOPE, DM_SCOPE_DIALOG, 0);
}

UINT CBaseDlg::WheelRollMessage()
{
    return g_wheelRollMessage;
}

// The system runs the modal loop; a message filter offers its messages to PreTranslateMessage.
INT_PTR CBaseDlg::DoModal()
{
    CBaseDlg* outerDialog = t_modalDialog;
    HHOOK outerHook = t_filterHook;
    t_modalDialog = this;
    t_filterHook = ::SetWindowsHookExA(WH_MSGFILTER, ModalMessageFilter, nullptr, ::GetCurrentThreadId());
    INT_PTR result = CDialog::DoModal();
    if (t_filterHook != nullptr)
        ::UnhookWindowsHookEx(t_filterHook);
    t_filterHook = outerHook;
    t_modalDialog = outerDialog;
    return result;
}

// The release that ends a double click closes the dialog before the list sees it.
BOOL CBaseDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONUP && m_CloseOnClick == 1)
        OnOK();
    return CDialog::PreTranslateMessage(pMsg);
}

void CBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

void CBaseDlg::OnDefaultHelp()
{
    ShowHelpForWindow(m_hWnd);
}

// F1 shows no help.
LRESULT CBaseDlg::OnHelpKey(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CBaseDlg::OnPlaceFoundDialog(WPARAM, LPARAM lParam)
{
    const CString* title = reinterpret_cast<const CString*>(lParam);
    if (title == nullptr)
        return 0;
    HWND found = ::FindWindowA(MAKEINTRESOURCEA(32770), *title);
    if (found != nullptr)
        ::SetWindowPos(found, nullptr, 20, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// wParam the wheel delta, lParam the cursor position: offered to the focus window and up its parents
// until one answers.
LRESULT CBaseDlg::OnWheelRoll(WPARAM wParam, LPARAM lParam)
{
    WORD keys = 0;
    if (::GetKeyState(VK_CONTROL) < 0)
        keys |= MK_CONTROL;
    if (::GetKeyState(VK_SHIFT) < 0)
        keys |= MK_SHIFT;
    WPARAM wheel = MAKEWPARAM(keys, LOWORD(wParam));
    HWND target = ::GetFocus();
    if (target == nullptr)
        return ::SendMessageA(m_hWnd, WM_MOUSEWHEEL, wheel, lParam);
    HWND desktop = ::GetDesktopWindow();
    LRESULT answer = 0;
    while (target != nullptr && target != desktop)
    {
        answer = ::SendMessageA(target, WM_MOUSEWHEEL, wheel, lParam);
        if (answer != 0)
            break;
        target = ::GetParent(target);
    }
    return answer;
}
