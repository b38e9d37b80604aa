// A format-2.30 block that holds pieces of the later formats' block of its kind: each piece is read into
// its place in the later block, and the bytes between the pieces keep the values they had.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "CArchive.h"

namespace ser230
{
struct BlockPiece
{
    size_t offset; // in the later block
    size_t size;
};

template <class Block> void ReadPieces(CArchive& ar, Block& block, std::initializer_list<BlockPiece> pieces)
{
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    for (const BlockPiece& piece : pieces)
        ar.ReadExact(bytes + piece.offset, static_cast<UINT>(piece.size));
}
} // namespace ser230
