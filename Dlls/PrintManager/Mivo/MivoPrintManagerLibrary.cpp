// The entry point of "Mivo\MivoPrintManager.dll": the print manager with the Mivo series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(MivoPrintManagerSeries)
