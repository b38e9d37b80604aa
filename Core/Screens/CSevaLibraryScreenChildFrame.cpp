#include "Screens/CSevaLibraryScreenChildFrame.h"

IMPLEMENT_DYNCREATE(CSevaLibraryScreenChildFrame, CSevaBaseScreenChildFrame)
