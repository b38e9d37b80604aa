// The entry point of "Tavo\TavoPrintManager.dll": the print manager with the Tavo series' table.
#include "PrintManagerLibraryEntry.h"

PRINT_MANAGER_LIBRARY_ENTRY(TavoPrintManagerSeries)
