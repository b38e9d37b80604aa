#include "OleInit.h"

#include <ole2.h>

namespace
{
// Documents come and go on the user-interface thread, but a lock may be taken on any thread.
volatile LONG s_lockCount = 0;

// OLE is a thread's own: each thread that asks starts it once, and ends it when it asks to.
enum class OleState
{
    NotStarted,
    Started,
    Failed
};
thread_local OleState t_ole = OleState::NotStarted;
} // namespace

BOOL AfxOleInit()
{
    // S_FALSE means the thread already had OLE; it still counts as one start to end.
    if (t_ole == OleState::NotStarted)
        t_ole = SUCCEEDED(OleInitialize(nullptr)) ? OleState::Started : OleState::Failed;
    return t_ole == OleState::Started;
}

void AfxOleTerm()
{
    if (t_ole == OleState::Started)
        OleUninitialize();
    t_ole = OleState::NotStarted;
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
