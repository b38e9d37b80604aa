// Digits with an optional leading minus: the texts the hub's integer check passes by its rule that
// need no multi-byte reading (no byte of them can begin a multi-byte character in any code page). A
// lone minus is not one of them.
#pragma once
#include <string_view>

inline bool IsPlainIntegerText(std::string_view text)
{
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first == text.size())
        return false;
    for (size_t i = first; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}
