/*
 * Keeps one module handle in a static variable; the text loader reads it through its getter, so a
 * null handle falls back to the program's own module.
 */
#include "UiResources.h"

static HINSTANCE s_kitResources = nullptr;

void UiSetResourceHandle(HINSTANCE resources)
{
    s_kitResources = resources;
}

HINSTANCE UiGetResourceHandle()
{
    return s_kitResources != nullptr ? s_kitResources : ::GetModuleHandleA(nullptr);
}

void BCGCBProSetResourceHandle(HINSTANCE resources)
{
    UiSetResourceHandle(resources);
}

CString UiLoadText(UINT id)
{
    char text[256] = "";
    if (::LoadStringA(UiGetResourceHandle(), id, text, sizeof text) <= 0)
        return CString();
    return CString(text);
}
