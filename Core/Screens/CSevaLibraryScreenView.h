// The editing view of a library screen.
#pragma once
#include "Screens/CSevaBaseScreenView.h"

class CSevaLibraryScreenView : public CSevaBaseScreenView
{
    DECLARE_DYNCREATE(CSevaLibraryScreenView)
public:
    CSevaLibraryScreenView() = default;
};
