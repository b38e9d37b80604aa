#include "CSevaPopupScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaPopupScreenDoc, CDocument)
