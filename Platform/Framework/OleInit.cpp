#include "OleInit.h"

#include <ole2.h>

namespace
{
// Documents come and go on the user-interface thread, but a lock may be taken on any thread.
volatile LONG s_lockCount = 0;
} // namespace

BOOL AfxOleInit()
{
    // S_FALSE means the thread already had OLE (the main program initialises it itself).
    static const BOOL initialised = SUCCEEDED(OleInitialize(nullptr));
    return initialised;
}

void AfxOleLockApp()
{
    ::InterlockedIncrement(&s_lockCount);
}

void AfxOleUnlockApp()
{
    LONG count = s_lockCount;
    while (count > 0)
    {
        const LONG seen = ::InterlockedCompareExchange(&s_lockCount, count - 1, count);
        if (seen == count)
            return;
        count = seen;
    }
}

BOOL AfxOleCanExitApp()
{
    return AfxOleGetLockCount() == 0;
}

LONG AfxOleGetLockCount()
{
    return ::InterlockedCompareExchange(&s_lockCount, 0, 0);
}
