// The entry point of "Cimo\CimoPrintManager.dll": the print manager with the Cimo series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(CimoPrintManagerSeries)
