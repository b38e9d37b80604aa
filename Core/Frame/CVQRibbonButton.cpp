/*
 * Supplies the run-time class through which MFC creates the button.
 */
#include "Frame/CVQRibbonButton.h"

IMPLEMENT_DYNCREATE(CVQRibbonButton, CBCGPRibbonButton)
