// The editor's screen change kinds a format stores, as a mask of one bit a kind (bit n: kind n).
#pragma once
#include <cstdint>

// The kinds 0 to the highest.
constexpr uint32_t ScreenChangeKindsUpTo(uint32_t highest)
{
    return (2u << highest) - 1;
}

constexpr bool IsScreenChangeKindIn(uint32_t kinds, uint32_t kind)
{
    return kind < 32 && (kinds >> kind & 1) != 0;
}
