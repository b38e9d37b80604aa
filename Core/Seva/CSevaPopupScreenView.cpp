#include "CSevaPopupScreenView.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenView, CSevaScreenView)
