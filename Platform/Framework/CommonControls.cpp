#include "CommonControls.h"

#include <windows.h>

#include <commctrl.h>

void AfxEnsureCommonControls()
{
    static volatile LONG s_registered = 0;
    if (s_registered != 0)
        return;
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&classes);
    InterlockedExchange(&s_registered, 1);
}

void AfxEnsureWindowClass(HINSTANCE instance, const char* className)
{
    WNDCLASSEXA known = {sizeof known};
    if (className == nullptr || ::GetClassInfoExA(instance, className, &known) ||
        ::GetClassInfoExA(nullptr, className, &known))
        return;
    AfxEnsureCommonControls();
}
