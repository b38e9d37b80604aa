// The entry point of "Brax\BraxPrintManager.dll": the print manager with the Brax series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(BraxPrintManagerSeries)
