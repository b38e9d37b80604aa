// The distances of the pitch grid in screen units.
#pragma once
#include <cstdint>

#include "CObject.h"

class CGridPitch : public CObject
{
public:
    uint32_t m_X = 20;
    uint32_t m_Y = 20;
};
