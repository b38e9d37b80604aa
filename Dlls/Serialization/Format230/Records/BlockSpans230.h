// A format-2.30 block that holds byte spans of the later formats' block of its kind: each span is read
// into its place in the later block, and the bytes between the spans keep the values they had.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "CArchive.h"

namespace ser230
{
struct BlockSpan
{
    size_t offset; // in the later block
    size_t size;
};

template <class Block> void ReadSpans(CArchive& ar, Block& block, std::initializer_list<BlockSpan> spans)
{
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    for (const BlockSpan& span : spans)
        ar.ReadExact(bytes + span.offset, static_cast<UINT>(span.size));
}
} // namespace ser230
