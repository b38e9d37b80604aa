// The dialogs of the user-interface thread that are open and take input: the innermost modal
// dialog and any modeless one beside it. Ending them as their Cancel does lets the code that runs
// them return before what they work on goes.
#pragma once
#include <windows.h>

#include <vector>

class OpenDialogs
{
public:
    // The visible, enabled dialog windows (system dialog class) of the calling thread.
    static std::vector<HWND> OfThisThread();
    // Asks each to end as a press of its Cancel button does: a property sheet through its Cancel
    // button, any other dialog (a message box too) with the IDCANCEL command. Posted, so that they
    // end once the current message is handled. Answers how many were asked.
    static int CancelAll();
};
