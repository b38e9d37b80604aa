#include "CustomControls/CGreyedButtonTip.h"

#include <commctrl.h>

namespace
{
constexpr UINT kWatchMilliseconds = 200;
constexpr int kTipGap = 2;
constexpr int kTipWidth = 300;

TOOLINFOA TrackedTool(HWND dialog)
{
    TOOLINFOA tool = {};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = dialog;
    tool.uId = 1;
    return tool;
}
} // namespace

CGreyedButtonTip::~CGreyedButtonTip()
{
    if (m_tip != nullptr && ::IsWindow(m_tip))
        ::DestroyWindow(m_tip);
}

void CGreyedButtonTip::Attach(HWND dialog, const std::vector<int>& buttons, const CString& text)
{
    // The dialog asks again whenever it updates its buttons (idle time too): a tip showing stays.
    if (dialog == m_dialog && buttons == m_buttons && text.Compare(m_text) == 0)
        return;
    Hide();
    if (dialog != m_dialog && m_tip != nullptr && ::IsWindow(m_tip))
        ::DestroyWindow(m_tip);
    if (dialog != m_dialog)
        m_tip = nullptr;
    m_dialog = dialog;
    m_buttons = buttons;
    m_text = text;
}

HWND CGreyedButtonTip::GreyedButtonAt(POINT screen) const
{
    if (m_dialog == nullptr || !::IsWindowVisible(m_dialog) || m_text.IsEmpty())
        return nullptr;
    // Another window over the button hides it from the user: the window under the cursor must be this
    // dialog or one of its children (some systems name the disabled button, others its dialog).
    const HWND under = ::WindowFromPoint(screen);
    if (under == nullptr || ::GetAncestor(under, GA_ROOT) != m_dialog)
        return nullptr;
    for (int id : m_buttons)
    {
        const HWND button = ::GetDlgItem(m_dialog, id);
        RECT area = {};
        if (button != nullptr && ::IsWindowVisible(button) && !::IsWindowEnabled(button) &&
            ::GetWindowRect(button, &area) && ::PtInRect(&area, screen))
            return button;
    }
    return nullptr;
}

void CGreyedButtonTip::Follow()
{
    POINT cursor = {};
    const HWND button = ::GetCursorPos(&cursor) ? GreyedButtonAt(cursor) : nullptr;
    if (button == nullptr)
    {
        Hide();
        return;
    }
    if (!m_shown || button != m_under)
        Show(button);
}

void CGreyedButtonTip::Show(HWND button)
{
    TOOLINFOA tool = TrackedTool(m_dialog);
    tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_text));
    if (m_tip == nullptr || !::IsWindow(m_tip))
    {
        INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&classes);
        m_tip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                  WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, m_dialog, nullptr,
                                  nullptr, nullptr);
        if (m_tip == nullptr)
            return;
        ::SendMessageA(m_tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageA(m_tip, TTM_SETMAXTIPWIDTH, 0, kTipWidth);
    }
    ::SendMessageA(m_tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    RECT area = {};
    ::GetWindowRect(button, &area);
    ::SendMessageA(m_tip, TTM_TRACKPOSITION, 0, MAKELPARAM(area.left, area.bottom + kTipGap));
    ::SendMessageA(m_tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    m_under = button;
    m_shown = true;
    ::SetTimer(m_dialog, kWatchTimer, kWatchMilliseconds, nullptr);
}

void CGreyedButtonTip::Hide()
{
    if (m_dialog != nullptr && ::IsWindow(m_dialog))
        ::KillTimer(m_dialog, kWatchTimer);
    if (m_shown && m_tip != nullptr && ::IsWindow(m_tip))
    {
        TOOLINFOA tool = TrackedTool(m_dialog);
        ::SendMessageA(m_tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    }
    m_under = nullptr;
    m_shown = false;
}
