// The editing view of a library screen.
#pragma once
#include "CSevaBaseScreenView.h"

class CSevaLibraryScreenView : public CSevaBaseScreenView
{
    DECLARE_DYNCREATE(CSevaLibraryScreenView)
public:
    CSevaLibraryScreenView() = default;
};
