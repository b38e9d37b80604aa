// The base that gives a small record family its blocks from the framework's pool of small blocks
// instead of the heap. A message set is a table record a message, a text record a display language and
// a record a use: loading or saving ten thousand messages makes and frees them by the tens of
// thousands, and the heap takes its lock and splits and joins a free block for each. The pool is one
// for the process, so a record made in one library is freed in another; a record larger than the
// pool's largest block goes to the heap.
#pragma once

#include <cstddef>
#include <new>

class SmallBlockRecord
{
public:
    static void* operator new(size_t size);
    static void* operator new(size_t, void* place) noexcept { return place; }
    // Sized: a record's size tells the pool which of its lists the block goes back to.
    static void operator delete(void* block, size_t size) noexcept;
    static void operator delete(void*, void*) noexcept {}
};
