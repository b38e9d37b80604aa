// Where a use read from a project's device data is filed in the where-used table. The screen key
// space (from 29 up) and the settings areas (below) share the usage kinds, so a use goes under a
// screen's key only when the project manager found its screen, and under a settings area only when
// it is a setting's: a use naming a base or popup screen the project does not hold is refused, where
// filing it under its screen number would make it a use of the settings area of that number (screen
// 23 a use by the first device item).
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/CObjectGroupList.h"

class AddressUseEntry;

class TakenOverUse
{
public:
    // The screen's key as WM_PM_FIND_SCREEN answered it for the use's screen (below 29: none).
    TakenOverUse(const AddressUseEntry& use, uint32_t screenKey);

    // False for a use of a screen the project does not hold: nothing to file.
    bool Filed() const { return m_filed; }
    uint32_t UsageKind() const { return m_usageKind; }
    const CObjectGroupItem& Item() const { return m_item; }

private:
    bool m_filed = true;
    uint32_t m_usageKind = 0;
    CObjectGroupItem m_item;
};
