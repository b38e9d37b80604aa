// The series' dialog library while it is loaded: its instance (the resource handle while a property
// sheet is built) and the service window of SLOT_DIALOG_LIBRARY, the device browser's partner. The
// object lives as long as the library; its window exists only while the device browser is open, so
// loading the library takes no slot.
#pragma once
#include "CComponentWnd.h"

class CDialogLibraryWnd : public CComponentWnd
{
public:
    // construction: the library's own instance; initialises COM for the loading thread.
    explicit CDialogLibraryWnd(HINSTANCE library);
    ~CDialogLibraryWnd() override;

    // attributes
    // The object of the loaded library; null while none is loaded.
    static CDialogLibraryWnd* Current() { return s_current; }
    HINSTANCE Library() const { return m_library; }

    // operations
    // Closes the device browser: its service window leaves the slot and goes; nothing while none is open.
    void CloseDeviceBrowser();

    // overridables
    // The library is ready without a window: the device browser makes it when it opens.
    int Initialize() override;
    // Clears the slot only while the window holds it.
    LRESULT Unregister() override;

private:
    HINSTANCE m_library;
    bool m_comInitialised = false;
    static CDialogLibraryWnd* s_current;
};
