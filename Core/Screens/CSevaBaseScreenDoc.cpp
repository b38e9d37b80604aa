#include "Screens/CSevaBaseScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenDoc, CDocument)
