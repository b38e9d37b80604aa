// Runs the calling thread's messages (posted, sent from other threads, timers) for window tests.
#pragma once
#include <windows.h>

// Dispatches messages until done() holds; false when timeoutMs passed first.
template <typename Condition> bool PumpUntil(Condition done, DWORD timeoutMs = 3000)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (done())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

inline void PumpFor(DWORD milliseconds)
{
    DWORD start = ::GetTickCount();
    PumpUntil([&] { return ::GetTickCount() - start >= milliseconds; }, milliseconds + 1000);
}
