// How the series folders write the rows of their representation tables: a row's type codes as a
// constant array of their own, and the element count of a constant array.
#pragma once
#include <cstdint>

#include "RepresentationSeries.h"

template <int32_t... Codes> struct RepresentationTypes
{
    static constexpr int32_t codes[] = {Codes...};
    static constexpr int32_t count = sizeof...(Codes);
};

template <class T, int32_t N> constexpr int32_t CountOf(const T (&)[N])
{
    return N;
}

// A row with a name object of its own, and a row whose types take the name object of an earlier row.
#define REPRESENTATION_ROW(colour, mono, ...)                                                                \
    {                                                                                                        \
        RepresentationTypes<__VA_ARGS__>::codes, RepresentationTypes<__VA_ARGS__>::count, colour, mono, -1   \
    }
#define REPRESENTATION_SHARED_ROW(sharedRow, colour, mono, ...)                                              \
    {                                                                                                        \
        RepresentationTypes<__VA_ARGS__>::codes, RepresentationTypes<__VA_ARGS__>::count, colour, mono,      \
            sharedRow                                                                                        \
    }
