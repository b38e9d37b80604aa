#include "CSevaBaseScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaBaseScreenDoc, CDocument)
