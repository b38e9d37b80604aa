// Tells the user once per editing operation that print actions were left out of multi-function
// parts on a panel that cannot print: the parts of a paste or a load each report their drops, and
// the warning shows when the operation has finished and the message loop runs again.
#pragma once
#include <windows.h>

class PrintDropNotice
{
public:
    // Notes a drop; the first drop of an operation schedules the one warning.
    static void Report();
    // Whether a warning waits for the message loop.
    static bool IsPending();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static void ShowWarning();
};
