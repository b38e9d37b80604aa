/*
 * Empties the thread's message queue in each turn, then sleeps 10 ms so that timers can come due
 * before the next.
 */
#include "MessageLoop.h"

#include <windows.h>

void RunMessageLoop(int turns)
{
    for (int turn = 0; turn < turns; ++turn)
    {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::Sleep(10);
    }
}
