// The entry point of "Seva\SevaDlg.dll": the dialog library with the Seva series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(SevaDialogSeries)
