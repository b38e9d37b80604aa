// One code of the dispatcher: the code, how its class runs on the record (DialogPatterns.h) and, for
// a property sheet, how it is built without running (the silent apply of code 134 builds code 20).
#pragma once

class CBasePSheet;

struct DialogCase
{
    int code;
    int (*run)(void* record);
    CBasePSheet* (*build)(void* record); // sheets only; null for dialogs
};

// The cases of a series' dialog list, in its order; the dispatcher answers IDCANCEL for the rest.
const DialogCase* SevaDialogCases(int& count);
const DialogCase* OlderDialogCases(int& count);
const DialogCase* RaskDialogCases(int& count);
