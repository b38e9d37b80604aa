// The own block of the design ellipse and the design arc: the shape code, the centre and radii,
// and four further words (zero for the ellipse, the arc's start and end points).
#pragma once
#include <cstdint>

#include "Records/Figures/ShortPoint.h"

#pragma pack(push, 1)

struct DesignEllipseBlock
{
    uint8_t m_Shape = 1;
    uint8_t m_Reserved1 = 0;
    int16_t m_Reserved2 = 0;
    int16_t m_CentreX = 1;
    int16_t m_CentreY = 1;
    int16_t m_RadiusX = 1;
    int16_t m_RadiusY = 1;
    ShortPoint m_Start;
    ShortPoint m_End;
};

#pragma pack(pop)

static_assert(sizeof(DesignEllipseBlock) == 20, "the design ellipse's block is 20 bytes");
