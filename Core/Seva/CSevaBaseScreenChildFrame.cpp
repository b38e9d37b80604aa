#include "CSevaBaseScreenChildFrame.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenChildFrame, CSevaChildFrame)
