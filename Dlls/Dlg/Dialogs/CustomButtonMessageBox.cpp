/*
 * Runs the system message box with its own button texts and colours. A CBT hook on the calling
 * thread notes the box as it is created, puts BoxProcedure in front of its window procedure,
 * renames the buttons on activation and restores the procedure on destruction. Hook and procedure
 * share g_state, since Windows passes neither of them a context pointer.
 */
#include "Dialogs/CustomButtonMessageBox.h"

#include <cstring>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
constexpr ATOM kDialogClassAtom = 32770;
constexpr COLORREF kTextColour = RGB(0, 0, 128);

struct ButtonText
{
    int id;
    int text;
};
constexpr ButtonText kButtonTexts[] = {
    {IDYES, TXT_MSG_BUTTON_YES}, {IDNO, TXT_MSG_BUTTON_NO}, {IDCANCEL, TXT_MSG_BUTTON_CANCEL}};

// One box at a time on the thread that shows it (it is modal); cleared at every call.
struct BoxState
{
    HHOOK hook = nullptr;
    HWND box = nullptr;
    WNDPROC previous = nullptr;
};
BoxState g_state;

bool IsDialogClass(LPCSTR className)
{
    // A class may be given as an atom instead of a string; the pointer's high word is then zero
    // and must not be read as text.
    if (HIWORD(reinterpret_cast<ULONG_PTR>(className)) == 0)
        return LOWORD(reinterpret_cast<ULONG_PTR>(className)) == kDialogClassAtom;
    return std::strcmp(className, "#32770") == 0;
}

LRESULT CALLBACK BoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC)
    {
        // No background picture comes with the program: the box keeps the plain dialog face.
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, kTextColour);
        // The returned brush paints the background; it belongs to the system, so it is not
        // deleted.
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_3DFACE));
    }
    return ::CallWindowProcA(g_state.previous, window, message, wParam, lParam);
}

LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook contract requires negative codes to be passed on without handling.
    if (code < 0)
        return ::CallNextHookEx(g_state.hook, code, wParam, lParam);
    HWND window = reinterpret_cast<HWND>(wParam);
    switch (code)
    {
    case HCBT_CREATEWND:
    {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        // The first dialog window is merely noted, as it is still being created. The next window
        // created, normally the box's first control, shows that the box is ready, and its
        // procedure is exchanged then, once.
        if (g_state.box == nullptr && create->lpcs != nullptr && IsDialogClass(create->lpcs->lpszClass))
            g_state.box = window;
        else if (g_state.box != nullptr && g_state.previous == nullptr)
            g_state.previous = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrA(g_state.box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProcedure)));
        // Zero lets the creation go on; a nonzero answer would stop it.
        return 0;
    }
    case HCBT_DESTROYWND:
        // The old procedure goes back before the pointer is cleared, because BoxProcedure forwards
        // through that pointer.
        if (window == g_state.box && g_state.previous != nullptr)
        {
            ::SetWindowLongPtrA(g_state.box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_state.previous));
            g_state.previous = nullptr;
        }
        return 0;
    case HCBT_ACTIVATE:
        // The controls exist by now; GetDlgItem gives null for a button this box lacks, so a
        // Yes/No box gets two new texts.
        for (const ButtonText& button : kButtonTexts)
            if (HWND control = ::GetDlgItem(window, button.id))
                ::SetWindowTextA(control, MessageText(button.text));
        return 0;
    default:
        return 0;
    }
}
} // namespace

int CustomButtonMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    g_state = BoxState();
    g_state.hook = ::SetWindowsHookExA(WH_CBT, &BoxHook, nullptr, ::GetCurrentThreadId());
    const int answer = ::MessageBoxA(owner, text, caption, type);
    // If the hook could not be set, the box has still run with the system's own texts and colours,
    // and there is nothing to remove.
    if (g_state.hook != nullptr)
        ::UnhookWindowsHookEx(g_state.hook);
    g_state = BoxState();
    return answer;
}
