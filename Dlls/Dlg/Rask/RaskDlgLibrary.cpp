// The entry point of "Rask\RaskDlg.dll": the dialog library with the Rask series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(RaskDialogSeries)
