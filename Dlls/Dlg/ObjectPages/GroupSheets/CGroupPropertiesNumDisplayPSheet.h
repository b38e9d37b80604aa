// The group sheet of numeric displays (code 91): view and format.
#pragma once
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

class CGroupPropertiesNumDisplayPSheet : public CGroupPropertiesPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesNumDisplayPSheet)
public:
    CGroupPropertiesNumDisplayPSheet();
};
