// The child frame of a popup screen's editing window.
#pragma once
#include "Screens/CSevaChildFrame.h"

class CSevaPopupScreenChildFrame : public CSevaChildFrame
{
    DECLARE_DYNCREATE(CSevaPopupScreenChildFrame)
public:
    CSevaPopupScreenChildFrame() = default;
};
