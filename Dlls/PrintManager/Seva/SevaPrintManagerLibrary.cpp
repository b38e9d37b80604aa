// The entry point of "Seva\SevaPrintManager.dll": the print manager with the Seva series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(SevaPrintManagerSeries)
