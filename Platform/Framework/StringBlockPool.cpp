#include "StringBlockPool.h"
#include "SpinLock.h"

#include <windows.h>
#include <cstring>
#include <new>

namespace
{
// Block sizes in steps that waste at most a fifth of a block; each size has its own free list.
constexpr size_t kBlockSizes[] = {16,  24,  32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                  192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024};
constexpr int kSizeCount = sizeof(kBlockSizes) / sizeof(kBlockSizes[0]);
static_assert(kBlockSizes[kSizeCount - 1] == StringBlockPool::kLargestBlock, "the largest size is kept");

// A size's list is found by the request in steps of eight bytes.
constexpr size_t kStep = 8;
struct SizeIndex
{
    unsigned char of[StringBlockPool::kLargestBlock / kStep + 1];
};
constexpr SizeIndex MakeSizeIndex()
{
    SizeIndex index{};
    int size = 0;
    for (size_t steps = 0; steps <= StringBlockPool::kLargestBlock / kStep; ++steps)
    {
        while (kBlockSizes[size] < steps * kStep)
            ++size;
        index.of[steps] = static_cast<unsigned char>(size);
    }
    return index;
}
constexpr SizeIndex kSizeIndex = MakeSizeIndex();

int SizeOf(size_t bytes)
{
    return kSizeIndex.of[(bytes + kStep - 1) / kStep];
}

// Fresh blocks are cut from slabs of zeroed pages taken from the system.
constexpr size_t kSlabBytes = 256 * 1024;

struct FreeBlock
{
    FreeBlock* next;
};

// Built at compile time (every member has its constant): the pool serves strings made while the
// libraries' static objects are built, whatever their order.
struct BlockList
{
    SpinLock lock;
    FreeBlock* free = nullptr;
    char* uncut = nullptr; // the part of the current slab not handed out yet
    char* slabEnd = nullptr;
};
BlockList s_lists[kSizeCount];

void* CutBlock(BlockList& list, size_t blockSize)
{
    if (static_cast<size_t>(list.slabEnd - list.uncut) < blockSize)
    {
        char* slab =
            static_cast<char*>(VirtualAlloc(nullptr, kSlabBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (slab == nullptr)
            return nullptr;
        list.uncut = slab;
        list.slabEnd = slab + kSlabBytes / blockSize * blockSize;
    }
    void* block = list.uncut;
    list.uncut += blockSize;
    return block;
}
} // namespace

bool StringBlockPool::Holds(size_t bytes, size_t grownBytes)
{
    return Keeps(bytes) && Keeps(grownBytes) && kBlockSizes[SizeOf(bytes)] >= grownBytes;
}

void* StringBlockPool::Take(size_t bytes)
{
    int size = SizeOf(bytes);
    BlockList& list = s_lists[size];
    list.lock.Lock();
    FreeBlock* block = list.free;
    if (block != nullptr)
        list.free = block->next;
    else
        block = static_cast<FreeBlock*>(CutBlock(list, kBlockSizes[size]));
    list.lock.Unlock();
    if (block == nullptr)
        throw std::bad_alloc();
    block->next = nullptr; // the link was the only word of a kept block that was not zero
    return block;
}

void StringBlockPool::Give(void* block, size_t bytes)
{
    int size = SizeOf(bytes);
    memset(block, 0, kBlockSizes[size]);
    BlockList& list = s_lists[size];
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    list.lock.Lock();
    freed->next = list.free;
    list.free = freed;
    list.lock.Unlock();
}
