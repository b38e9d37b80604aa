#include "Screens/CSevaBaseScreenChildFrame.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenChildFrame, CSevaChildFrame)
