// The application object of the pane tests: the document manager and the main window of the windows
// the tests open belong to it, as they belong to the main program's.
#include "CWinApp.h"
#include "SevaSeries.h"

CWinApp g_panesTestApplication("PanesTests");
// The core's classes run as the Seva core's unless a test names another series for its time.
const CoreSeriesScope g_testSeries(SevaSeries());

