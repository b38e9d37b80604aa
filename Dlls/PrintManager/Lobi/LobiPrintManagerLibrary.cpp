// The entry point of "Lobi\LobiPrintManager.dll": the print manager with the Lobi series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(LobiPrintManagerSeries)
