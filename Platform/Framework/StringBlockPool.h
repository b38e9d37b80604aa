// Small blocks (the texts of short strings first), kept on free lists by block size instead of going back to the heap.
// Loading a project makes and frees millions of short strings, and the system heap takes its lock
// and splits and joins free blocks for each of them. A block given back is cleared before it is
// kept, so no text outlives its string and a block taken is all zeros. Any thread may take and give
// back; the blocks are never returned to the system. The pool is one for the process: the
// framework's strings, its maps' associations and the small records that take their blocks here
// (SmallBlockRecord) may be made in one library and freed in another.
#pragma once
#include <cstddef>
#include <new>

#include "FrameworkApi.h"

class FRAMEWORK_API StringBlockPool
{
public:
    // The largest block the pool keeps; larger ones go to the heap.
    static constexpr size_t kLargestBlock = 1024;

    static bool Keeps(size_t bytes) { return bytes <= kLargestBlock; }
    // Whether a block the pool gave for `bytes` already holds `grownBytes`.
    static bool Holds(size_t bytes, size_t grownBytes);
    // A zeroed block of at least `bytes` (Keeps(bytes)); throws std::bad_alloc without memory.
    static void* Take(size_t bytes);
    // Gives back a block taken for `bytes`, or for a size it Holds.
    static void Give(void* block, size_t bytes);
    // A block from the pool when it keeps the size, else from the heap (then not zeroed).
    static void* TakeAny(size_t bytes) { return Keeps(bytes) ? Take(bytes) : ::operator new(bytes); }
    // Gives back a block TakeAny gave for `bytes`.
    static void GiveAny(void* block, size_t bytes)
    {
        if (Keeps(bytes))
            Give(block, bytes);
        else
            ::operator delete(block);
    }
};
