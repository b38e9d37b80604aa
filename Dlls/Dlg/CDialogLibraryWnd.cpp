#include "CDialogLibraryWnd.h"

#include <objbase.h>

CDialogLibraryWnd* CDialogLibraryWnd::s_current = nullptr;

CDialogLibraryWnd::CDialogLibraryWnd(HINSTANCE library) : m_library(library)
{
    // The dialogs run on the loading thread, the user-interface thread; a thread that already chose
    // another apartment keeps it and the library does not uninitialise what it did not initialise.
    m_comInitialised = SUCCEEDED(::CoInitialize(nullptr));
    s_current = this;
}

CDialogLibraryWnd::~CDialogLibraryWnd()
{
    if (s_current == this)
        s_current = nullptr;
    if (m_comInitialised)
        ::CoUninitialize();
}

int CDialogLibraryWnd::Initialize()
{
    return TRUE;
}

LRESULT CDialogLibraryWnd::Unregister()
{
    if (GetSafeHwnd() == nullptr)
        return TRUE;
    return CComponentWnd::Unregister();
}

void CDialogLibraryWnd::CloseDeviceBrowser()
{
    if (GetSafeHwnd() == nullptr)
        return;
    Unregister();
    DestroyWindow();
}
