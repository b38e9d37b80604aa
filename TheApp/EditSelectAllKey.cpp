#include "EditSelectAllKey.h"

namespace
{
bool IsHeld(int key)
{
    return (::GetKeyState(key) & 0x8000) != 0;
}

bool IsPlainEdit(HWND window)
{
    char name[16] = {};
    return window != nullptr && ::GetClassNameA(window, name, sizeof name) > 0 &&
           lstrcmpiA(name, "Edit") == 0;
}
} // namespace

EditSelectAllKey::~EditSelectAllKey()
{
    Remove();
}

BOOL EditSelectAllKey::Install()
{
    if (m_hook == nullptr)
        m_hook = ::SetWindowsHookExA(WH_GETMESSAGE, OnMessage, nullptr, ::GetCurrentThreadId());
    return m_hook != nullptr;
}

void EditSelectAllKey::Remove()
{
    if (m_hook != nullptr)
        ::UnhookWindowsHookEx(m_hook);
    m_hook = nullptr;
}

BOOL EditSelectAllKey::SelectAllOnKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != 'A' || !IsHeld(VK_CONTROL) || IsHeld(VK_MENU) ||
        IsHeld(VK_SHIFT) || !IsPlainEdit(message.hwnd))
        return FALSE;
    ::SendMessageA(message.hwnd, EM_SETSEL, 0, -1);
    return TRUE;
}

// The key-down is dropped once handled, and so is the character Ctrl+A makes of it (a beep otherwise).
LRESULT CALLBACK EditSelectAllKey::OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message != nullptr)
    {
        const bool selectAllChar =
            message->message == WM_CHAR && message->wParam == 1 && IsPlainEdit(message->hwnd);
        if (SelectAllOnKey(*message) || selectAllChar)
            message->message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
