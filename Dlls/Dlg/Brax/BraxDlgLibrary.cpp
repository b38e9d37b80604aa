// The entry point of "Brax\BraxDlg.dll": the dialog library with the Brax series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(BraxDialogSeries)
