// The group sheet of message and of message-switching displays (code 92): view and display.
#pragma once
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

class CGroupPropertiesMsgDispPSheet : public CGroupPropertiesPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesMsgDispPSheet)
public:
    CGroupPropertiesMsgDispPSheet();
};
