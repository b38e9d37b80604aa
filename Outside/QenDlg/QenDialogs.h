// The dispatcher of the model-independent dialog library: runs the dialog of a code on its record
// and answers the modal result. Its templates and texts come from the current resource library.
#pragma once

// IDOK or IDCANCEL; IDCANCEL for a code it does not serve or a missing record.
int RunQenDialog(int code, void* record);
