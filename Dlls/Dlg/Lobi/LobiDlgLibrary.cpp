// The entry point of "Lobi\LobiDlg.dll": the dialog library with the Lobi series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(LobiDialogSeries)
