#include "Screens/CSevaLibraryScreenView.h"

IMPLEMENT_DYNCREATE(CSevaLibraryScreenView, CSevaBaseScreenView)
