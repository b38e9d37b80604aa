#include "CSevaPopupScreenChildFrame.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenChildFrame, CSevaChildFrame)
