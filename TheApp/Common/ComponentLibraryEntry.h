// The entry point every component library shares: on load it makes the library's one service window,
// which puts itself into its slot (the window class's Initialize names the slot); on FreeLibrary it
// takes the window out of the slot and destroys it. A library with its own resources joins them to the
// resource chain before the window is made and leaves the chain when it goes. A library with state of
// its own beside the window sets it up and releases it in the entry's hooks. A library without a
// service window of this kind (a dialog library, which the dialog-library loader calls through its
// export) gives its load and free steps alone. A library declares its entry with one line:
//     COMPONENT_LIBRARY_ENTRY(NewComponentWindow<CArchiveWnd>)
//     COMPONENT_LIBRARY_ENTRY(NewComponentWindow<COsmarinCoreWnd>, ComponentLibraryEntry::JoinResourceChain)
//     COMPONENT_LIBRARY_ENTRY(NewSevaPrintWindow, ComponentLibraryEntry::NoResources, {&Attached, &Detached})
//     COMPONENT_LIBRARY_ENTRY(ComponentLibraryEntry::WindowlessHooks{&AttachLibrary, &DetachLibrary})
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
    // What the library does besides its window: attached runs once the window stands (not when the
    // load fails); detached runs on every detach, a failed load's included, once the window is gone.
    struct Hooks
    {
        void (*attached)();
        void (*detached)();
    };
    // A library without a window: attach runs on load (FALSE: the library does not load), detach on
    // every detach, a free's or the process end's.
    struct WindowlessHooks
    {
        BOOL (*attach)(HINSTANCE library);
        void (*detach)();
    };

    // Construction: constant, so the entry is ready before the C runtime calls the library's entry.
    constexpr explicit ComponentLibraryEntry(WindowFactory factory, Resources resources = NoResources,
                                             Hooks hooks = Hooks{nullptr, nullptr})
        : m_factory(factory), m_resources(resources), m_hooks(hooks)
    {
    }
    constexpr explicit ComponentLibraryEntry(WindowlessHooks hooks)
        : m_factory(nullptr), m_resources(NoResources), m_hooks(Hooks{nullptr, nullptr}), m_windowless(hooks)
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
    Hooks m_hooks;
    WindowlessHooks m_windowless = {nullptr, nullptr};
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
