// The application object of the frame tests: the frames' settings profile and main window belong to it.
#include "CWinApp.h"

CWinApp g_frameTestApplication("FrameTests");
