// The editing view of a popup screen.
#pragma once
#include "Screens/CSevaScreenView.h"

class CSevaPopupScreenView : public CSevaScreenView
{
    DECLARE_DYNCREATE(CSevaPopupScreenView)
public:
    CSevaPopupScreenView() = default;
};
