// The application object of the frame tests: the frames' settings profile and main window belong to it.
#include "CWinApp.h"
#include "SevaSeries.h"

CWinApp g_frameTestApplication("FrameTests");
// The core's classes run as the Seva core's unless a test names another series for its time.
const CoreSeriesScope g_testSeries(SevaSeries());

