// The application object of the test program: the document manager and the main window of the
// screen windows the tests open belong to it, as they belong to the main program's.
#include "CWinApp.h"

CWinApp g_testApplication("CoreTests");
