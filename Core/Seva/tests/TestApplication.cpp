// The application object of the test program: the loaded core's documents and frames belong to it,
// as they belong to the main program's.
#include "CWinApp.h"
#include "SevaSeries.h"

CWinApp g_testApplication("SevaCoreTests");
// The core's classes run as the Seva core's unless a test names another series for its time.
const CoreSeriesScope g_testSeries(SevaSeries());

