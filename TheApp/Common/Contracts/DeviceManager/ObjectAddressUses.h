// What WM_DM_ADD_OBJECT_ADDRESS_USES carries: the address uses of a screen's objects in the order they
// were made, each as one WM_DM_ADD_OBJECT_ADDRESS_USE would register it (the handle, the screen's key
// and the object's own list item).
#pragma once

#include <cstdint>
#include <vector>

#include "Records/ScreenObjects/CObjectGroupList.h"

struct ObjectAddressUse
{
    uint32_t m_Handle = 0;
    uint32_t m_OwnerKey = 0;
    CObjectGroupItem m_Item;
};

struct ObjectAddressUses
{
    std::vector<ObjectAddressUse> m_Uses;
};
