#include "CBCGPRibbonMainPanelButton.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonMainPanelButton, CBCGPRibbonButton)
