#include "Frame/CBCGPRibbonCustomCategory.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonCustomCategory, CObject)
