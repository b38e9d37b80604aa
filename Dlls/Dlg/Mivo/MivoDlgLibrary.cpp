// The entry point of "Mivo\MivoDlg.dll": the dialog library with the Mivo series' row.
#include "ComponentLibraryEntry.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryEntry.h"

DIALOG_LIBRARY_ENTRY(MivoDialogSeries)
