// The entry point of "Cimo\CimoDlg.dll": the dialog library with the Cimo series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(CimoDialogSeries)
