// The application object of the test program: the loaded core's documents and frames belong to it,
// as they belong to the main program's.
#include "CWinApp.h"

CWinApp g_testApplication("RaskCoreTests");
