// The view of the screen preview window: shows the document of the active screen window.
#pragma once
#include "CView.h"

class CSevaPreviewScreenView : public CView
{
    DECLARE_DYNCREATE(CSevaPreviewScreenView)
public:
    CSevaPreviewScreenView() = default;
};
