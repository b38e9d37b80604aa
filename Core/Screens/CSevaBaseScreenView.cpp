#include "Screens/CSevaBaseScreenView.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenView, CSevaScreenView)
