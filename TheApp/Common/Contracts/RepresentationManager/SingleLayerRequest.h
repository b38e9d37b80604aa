// The request of WM_REP_IS_SINGLE_LAYER_DESIGN (lParam): the answer word first, so that a sender
// reading one 32-bit word reads the answer, then the design the sender asks about.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct SingleLayerRequest
{
    int32_t m_SingleLayer = 0; // 1 when the design has no ON or no OFF shapes
    int32_t m_TypeCode = -1;
    uint32_t m_SecondDesignNumber = 0;
};

#pragma pack(pop)

static_assert(sizeof(SingleLayerRequest) == 12, "SingleLayerRequest layout");
