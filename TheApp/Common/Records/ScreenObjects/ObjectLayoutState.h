// The representation manager's layout of one selector switch or potentiometer design: seven words and
// the layout of each item by its number. Other components only construct, copy and destroy it, so it
// travels with the object's record where the object's own record does not hold it.
#pragma once

#include <array>
#include <cstdint>

#include "CMap.h"

#pragma pack(push, 1)

// The layout of one item of a design: two rectangles, counters and two scale factors.
struct ObjectItemLayout
{
    std::array<int32_t, 4> m_Outer = {};
    std::array<int32_t, 4> m_Inner = {};
    std::array<int32_t, 15> m_Counters = {};
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
};

class ObjectLayoutState
{
public:
    // construction
    ObjectLayoutState() = default;
    ObjectLayoutState(const ObjectLayoutState& source);
    virtual ~ObjectLayoutState();

    // operations
    virtual ObjectLayoutState& operator=(const ObjectLayoutState& source);

    // attributes
    std::array<uint32_t, 7> m_Words = {};
    CMap<uint32_t, uint32_t, ObjectItemLayout, const ObjectItemLayout&> m_Items;
};

#pragma pack(pop)

static_assert(sizeof(ObjectItemLayout) == 100, "ObjectItemLayout layout");
