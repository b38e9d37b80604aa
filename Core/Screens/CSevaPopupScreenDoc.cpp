#include "Screens/CSevaPopupScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenDoc, CDocument)
