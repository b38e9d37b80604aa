#include "Screens/CSevaPopupScreenView.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenView, CSevaScreenView)
