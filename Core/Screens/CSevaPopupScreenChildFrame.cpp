#include "Screens/CSevaPopupScreenChildFrame.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenChildFrame, CSevaChildFrame)
