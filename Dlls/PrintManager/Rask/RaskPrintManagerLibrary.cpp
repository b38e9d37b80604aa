// The entry point of "Rask\RaskPrintManager.dll": the print manager with the Rask series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(RaskPrintManagerSeries)
