// One area of a placed part's layout: the rectangle of a component design in the part, the design's
// own extent and identifier point, and how the design is scaled and moved into the area. Senders of
// the area requests pass it by pointer, so its 25 words are part of the request interface.
#pragma once
#include <cstdint>

#pragma pack(push, 4)

struct DesignAreaRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct DesignAreaLayout
{
    DesignAreaRect AreaRect;
    DesignAreaRect DesignRect;
    int32_t IdPointX = 0;
    int32_t IdPointY = 0;
    int32_t AnchorX = 0;
    int32_t AnchorY = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    uint32_t Reserved[2] = {0, 0};
    int32_t Enabled = 1;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float ScaledRect[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // left, top, right, bottom
    float ScaledOffsetX = 0.0f;
    float ScaledOffsetY = 0.0f;
};

#pragma pack(pop)

static_assert(sizeof(DesignAreaLayout) == 25 * 4, "DesignAreaLayout is 25 words");
