#include "Records/RecordHeapObject.h"

#include <windows.h>

void* RecordHeapObject::operator new(size_t size)
{
    void* block = operator new(size, std::nothrow);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void* RecordHeapObject::operator new(size_t size, const std::nothrow_t&) noexcept
{
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void RecordHeapObject::operator delete(void* block) noexcept
{
    if (block != nullptr)
        HeapFree(GetProcessHeap(), 0, block);
}

void RecordHeapObject::operator delete(void* block, const std::nothrow_t&) noexcept
{
    operator delete(block);
}
