// The dispatcher of the series' dialog library: builds the dialog, font dialog or property sheet of a
// dialog code on the caller's record, runs it and answers the modal result. Besides the series' table
// it serves the codes of its own: 12 (one of two dialogs, as the project database says), 53 and 115
// (the device browser), 134 (the project settings applied without showing them).
#pragma once
#include "Frame/DialogCase.h"

// The modal result; IDCANCEL (2) for closing the device browser (115) and for every code without a case
// or whose class this build does not have. The record stays the caller's: the dialog edits it in place.
int RunDialogCode(int code, void* record);
// The case of the code: the series' table, then the added cases; null when none has it.
const DialogCase* FindDialogCase(int code);
// Cases beside the series' table (null: none), for the dialogs of other components that the tests
// play; the cases stay the caller's.
void SetAddedDialogCases(const DialogCase* cases, int count);
