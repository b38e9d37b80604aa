#include "CSevaPreviewScreenView.h"

IMPLEMENT_DYNCREATE(CSevaPreviewScreenView, CView)
