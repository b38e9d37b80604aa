// The group sheet of numeric and of character inputs (code 90): view and input format.
#pragma once
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

class CGroupPropertiesNumCharInputPSheet : public CGroupPropertiesPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesNumCharInputPSheet)
public:
    CGroupPropertiesNumCharInputPSheet();
};
