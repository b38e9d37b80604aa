// The record of WM_HUB_GET_SERIES_LIBRARIES: the libraries of another series that the hub holds for
// the time of a conversion, for the core's project start to take over.
#pragma once
#include <array>
#include <cstdint>

// What WM_HUB_GET_SERIES_LIBRARIES fills: the six module handles behind a leading word, in the
// order device manager, protocol manager, trigger conditions, serializer, sound, script manager.
struct SeriesLibrarySet
{
    uint32_t m_field1 = 0;
    std::array<uint32_t, 6> m_Libraries = {};
};
static_assert(sizeof(SeriesLibrarySet) == 28, "SeriesLibrarySet layout");
