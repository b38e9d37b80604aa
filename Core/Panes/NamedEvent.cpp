/*
 * Opens an existing event by name, sets it and closes the handle again.
 */
#include "Panes/NamedEvent.h"

#include <windows.h>

bool SignalNamedEvent(const char* name)
{
    HANDLE event = ::OpenEventA(EVENT_ALL_ACCESS, FALSE, name);
    if (event == nullptr)
        return false;
    const bool signalled = ::SetEvent(event) != FALSE;
    ::CloseHandle(event);
    return signalled;
}
