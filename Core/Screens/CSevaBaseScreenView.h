// The editing view of a base screen.
#pragma once
#include "Screens/CSevaScreenView.h"

class CSevaBaseScreenView : public CSevaScreenView
{
    DECLARE_DYNCREATE(CSevaBaseScreenView)
public:
    CSevaBaseScreenView() = default;
};
