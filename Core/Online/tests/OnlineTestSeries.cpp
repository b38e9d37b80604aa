// The online window and monitors of the test program run as the Seva core's unless a test names
// another series for its time.
#include "SevaSeries.h"

const CoreSeriesScope g_onlineTestSeries(SevaSeries());
