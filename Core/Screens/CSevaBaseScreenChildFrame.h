// The child frame of a base screen's editing window.
#pragma once
#include "Screens/CSevaChildFrame.h"

class CSevaBaseScreenChildFrame : public CSevaChildFrame
{
    DECLARE_DYNCREATE(CSevaBaseScreenChildFrame)
public:
    CSevaBaseScreenChildFrame() = default;
};
