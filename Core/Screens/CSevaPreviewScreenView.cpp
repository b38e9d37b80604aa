#include "Screens/CSevaPreviewScreenView.h"

IMPLEMENT_DYNCREATE(CSevaPreviewScreenView, CView)
