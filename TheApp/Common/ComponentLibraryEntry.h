// The entry point every component library shares: on load it makes the library's one service window,
// which puts itself into its slot (the window class's Initialize names the slot); on FreeLibrary it
// takes the window out of the slot and destroys it. A library with its own resources joins them to the
// resource chain before the window is made and leaves the chain when it goes. A library declares its
// entry with one line:
//     COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CArchiveWnd>)
//     COMPONENT_LIBRARY_ENTRY(NewComponentWindow<COsmarinCoreWnd>, ComponentLibraryEntry::JoinResourceChain)
#pragma once
#include <windows.h>

#include "CComponentWnd.h"
#include "Module.h"

class ComponentLibraryEntry
{
public:
    // Makes the library's window; the library's instance is there for a window that needs its folder.
    using WindowFactory = CComponentWnd* (*)(HINSTANCE library);
    enum Resources
    {
        NoResources,
        JoinResourceChain,
    };

    // Construction: constant, so the entry is ready before the C runtime calls the library's entry.
    constexpr explicit ComponentLibraryEntry(WindowFactory factory, Resources resources = NoResources)
        : m_factory(factory), m_resources(resources)
    {
    }

    // Operations
    // The library's DllMain: FALSE when the window cannot be made, so that the library does not load.
    BOOL OnEntry(HINSTANCE library, DWORD reason, LPVOID reserved);

private:
    BOOL Attach(HINSTANCE library);
    // At process end the windows go with the process; only a FreeLibrary (reserved null) takes them down.
    void Detach(LPVOID reserved);
    void DestroyWindow();

    WindowFactory m_factory;
    Resources m_resources;
    AFX_EXTENSION_MODULE m_module = {};
    CComponentWnd* m_window = nullptr;
};

// The factory of a window class that needs nothing from its library.
template <class Window> CComponentWnd* NewComponentWindow(HINSTANCE)
{
    return new Window;
}

// Defines the library's entry and its DllMain; the arguments are those of ComponentLibraryEntry.
#define COMPONENT_LIBRARY_ENTRY(...)                                                                         \
    static ComponentLibraryEntry g_componentLibraryEntry(__VA_ARGS__);                                       \
    extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID reserved)                         \
    {                                                                                                        \
        return g_componentLibraryEntry.OnEntry(library, reason, reserved);                                   \
    }
