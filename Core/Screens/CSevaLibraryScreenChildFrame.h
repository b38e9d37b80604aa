// The child frame of a library screen's editing window.
#pragma once
#include "Screens/CSevaBaseScreenChildFrame.h"

class CSevaLibraryScreenChildFrame : public CSevaBaseScreenChildFrame
{
    DECLARE_DYNCREATE(CSevaLibraryScreenChildFrame)
public:
    CSevaLibraryScreenChildFrame() = default;
};
