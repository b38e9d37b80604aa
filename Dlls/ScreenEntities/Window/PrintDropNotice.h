// Tells the user once per editing operation what was left out because the panel cannot print: the
// print actions of multi-function parts on a model that cannot print, and the print parts of a series
// that makes them by type code only. The parts of a paste or a load each report their drops, and one
// warning per kind of drop, with the number dropped, shows when the operation has finished and the
// message loop runs again.
#pragma once
#include <windows.h>

class PrintDropNotice
{
public:
    // Notes a drop: the message that tells of it, which may hold one "%d" for the number of drops. The
    // first drop of an operation schedules the warnings.
    static void Report(UINT messageNumber);
    // Whether a warning waits for the message loop.
    static bool IsPending();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static void ShowWarnings();
};
