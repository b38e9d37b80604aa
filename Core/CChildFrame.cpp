/*
 * Lets MFC create this MDI child frame from its runtime class.
 */
#include "CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)
