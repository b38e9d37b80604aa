/*
 * Turns a DLL's load and free notices into the making and destroying of its window. OnEntry passes
 * them to Attach and Detach, which run the windowless hooks instead when there is no factory.
 * Thread notices are simply answered with TRUE.
 */
#include "ComponentLibraryEntry.h"

BOOL ComponentLibraryEntry::OnEntry(HINSTANCE library, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
        return Attach(library);
    if (reason == DLL_PROCESS_DETACH)
        Detach(reserved);
    return TRUE;
}

BOOL ComponentLibraryEntry::Attach(HINSTANCE library)
{
    if (m_factory == nullptr)
        return m_windowless.attach == nullptr || m_windowless.attach(library);
    if (m_resources == JoinResourceChain)
    {
        if (!AfxInitExtensionModule(m_module, library))
            return FALSE;
        // Not a leak: the object links itself into MFC's resource chain, and
        // AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(m_module);
    }
    m_window = m_factory(library);
    if (m_window->Initialize() == 0)
    {
        // The library does not stay: nothing of it may be left in the chain or on screen.
        DestroyWindow();
        if (m_resources == JoinResourceChain)
            AfxTermExtensionModule(m_module);
        return FALSE;
    }
    if (m_hooks.attached != nullptr)
        m_hooks.attached();
    return TRUE;
}

void ComponentLibraryEntry::Detach(LPVOID reserved)
{
    if (m_factory == nullptr)
    {
        if (m_windowless.detach != nullptr)
            m_windowless.detach();
        return;
    }
    // m_window is already null when the detach follows a failed load, because Attach has destroyed
    // the window.
    if (reserved == nullptr && m_window != nullptr)
    {
        m_window->Unregister();
        DestroyWindow();
    }
    m_window = nullptr;
    if (m_resources == JoinResourceChain)
        AfxTermExtensionModule(m_module);
    if (m_hooks.detached != nullptr)
        m_hooks.detached();
}

void ComponentLibraryEntry::DestroyWindow()
{
    m_window->DestroyWindow();
    delete m_window;
    m_window = nullptr;
}
