// A lookup from a stored code to the number of the text that shows it as words: listed codes and the
// text of every other code (0 for a table whose other codes have none).
#pragma once

#include <cstddef>
#include <cstdint>

struct CodeTextEntry
{
    int32_t code;
    int textId;
};

struct CodeTextTable
{
    const CodeTextEntry* entries;
    size_t count;
    int otherTextId;

    int TextIdOf(int32_t code) const;
};

// A table of a constant array: MakeCodeTextTable(kEntries, other).
template <size_t N>
constexpr CodeTextTable MakeCodeTextTable(const CodeTextEntry (&entries)[N], int otherTextId)
{
    return CodeTextTable{entries, N, otherTextId};
}
