// The application object of the pane tests: the document manager and the main window of the windows
// the tests open belong to it, as they belong to the main program's.
#include "CWinApp.h"

CWinApp g_panesTestApplication("PanesTests");
