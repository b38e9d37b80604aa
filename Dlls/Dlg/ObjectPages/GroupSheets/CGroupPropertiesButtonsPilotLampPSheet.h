// The group sheet of buttons and of pilot lamps (code 89): view, registered text and options.
#pragma once
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

class CGroupPropertiesButtonsPilotLampPSheet : public CGroupPropertiesPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesButtonsPilotLampPSheet)
public:
    CGroupPropertiesButtonsPilotLampPSheet();
};
