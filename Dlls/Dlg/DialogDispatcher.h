// The dispatcher of the series' dialog library: builds the dialog, font dialog or property sheet of a
// dialog code on the caller's record, runs it and answers the modal result.
#pragma once
#include "DialogCase.h"

// The modal result; IDCANCEL (2) for closing the device browser (115) and for every code the table
// does not serve. The record stays the caller's: the dialog edits it in place.
int RunDialogCode(int code, void* record);
