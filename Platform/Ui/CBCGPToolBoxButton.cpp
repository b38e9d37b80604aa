#include "CBCGPToolBoxButton.h"

IMPLEMENT_DYNCREATE(CBCGPToolBoxButton, CObject)
