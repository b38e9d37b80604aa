// The editing view of a base screen.
#pragma once
#include "CSevaScreenView.h"

class CSevaBaseScreenView : public CSevaScreenView
{
    DECLARE_DYNCREATE(CSevaBaseScreenView)
public:
    CSevaBaseScreenView() = default;
};
