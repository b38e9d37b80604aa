// The entry point of "Tavo\TavoDlg.dll": the dialog library with the Tavo series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(TavoDialogSeries)
