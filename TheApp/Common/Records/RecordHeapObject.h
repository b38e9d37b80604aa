// The base that gives a record family its heap: the process heap, not the C runtime's. A screen's
// load or save makes and drops a record per object, several hundred bytes each, while the small blocks
// made between them stay (the objects' list items, their names). Under Wine 8 the C runtime has a heap
// of its own, first fit over shared free lists and without a low-fragmentation front end (setting one
// is accepted and ignored): each staying block is cut out of a record just freed, the lists fill with
// pieces too small for the next record, and every later record steps past them, so that a load took
// the longer the more screens were loaded before it. Here nothing small stays between the records.
// The process heap is one for every library, so a record made in one library is freed in another.
#pragma once

#include <cstddef>
#include <new>

class RecordHeapObject
{
public:
    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept;
    static void operator delete(void* block, const std::nothrow_t&) noexcept;
    static void operator delete(void*, void*) noexcept {}
};
