/*
 * Routes allocation and release to the block pool, passing the byte size both times.
 */
#include "Records/SmallBlockRecord.h"

#include "StringBlockPool.h"

void* SmallBlockRecord::operator new(size_t size)
{
    return StringBlockPool::TakeAny(size);
}

void SmallBlockRecord::operator delete(void* block, size_t size) noexcept
{
    // Deleting null is legal in C++, so it is filtered out before the pool.
    if (block != nullptr)
        StringBlockPool::GiveAny(block, size);
}
