#include "CSevaBaseScreenView.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenView, CSevaScreenView)
