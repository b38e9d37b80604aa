#include "CSevaLibraryScreenView.h"

IMPLEMENT_DYNCREATE(CSevaLibraryScreenView, CSevaBaseScreenView)
