#include "ValidAddress.h"

#include <cstdint>

namespace
{
constexpr DWORD kReadableProtection = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                      PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kWritableProtection =
    PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

bool RegionAllows(const MEMORY_BASIC_INFORMATION& region, BOOL readWrite)
{
    if (region.State != MEM_COMMIT || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0)
        return false;
    return (region.Protect & (readWrite ? kWritableProtection : kReadableProtection)) != 0;
}

// The readable and writable regions a thread's open scope has seen, the latest first to be replaced.
struct KnownRegions
{
    static constexpr int kCapacity = 8;
    struct Range
    {
        uintptr_t begin;
        uintptr_t end;
    };
    int depth = 0;
    int count = 0;
    int next = 0;
    Range ranges[kCapacity];

    // The end of the known region holding at, or 0.
    uintptr_t EndOfRegionAt(uintptr_t at) const
    {
        for (int i = 0; i < count; ++i)
            if (ranges[i].begin <= at && at < ranges[i].end)
                return ranges[i].end;
        return 0;
    }
    void Remember(uintptr_t begin, uintptr_t end)
    {
        ranges[next] = {begin, end};
        next = (next + 1) % kCapacity;
        if (count < kCapacity)
            ++count;
    }
};

thread_local KnownRegions t_known;

// The end of the region holding at when it allows the access, else 0.
uintptr_t AllowedRegionEnd(uintptr_t at, BOOL readWrite)
{
    if (t_known.depth > 0)
        if (const uintptr_t end = t_known.EndOfRegionAt(at))
            return end;
    MEMORY_BASIC_INFORMATION region = {};
    if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof(region)) != sizeof(region))
        return 0;
    if (!RegionAllows(region, readWrite))
        return 0;
    const uintptr_t begin = reinterpret_cast<uintptr_t>(region.BaseAddress);
    const uintptr_t end = begin + region.RegionSize;
    if (end <= at)
        return 0;
    if (t_known.depth > 0 && RegionAllows(region, TRUE))
        t_known.Remember(begin, end);
    return end;
}
} // namespace

BOOL AfxIsValidAddress(const void* address, UINT size, BOOL readWrite)
{
    if (address == nullptr)
        return FALSE;
    uintptr_t begin = reinterpret_cast<uintptr_t>(address);
    uintptr_t end = begin + (size == 0 ? 1 : size);
    if (end < begin)
        return FALSE;
    // A block may span several regions of different protection: check each one it touches.
    for (uintptr_t at = begin; at < end;)
    {
        const uintptr_t regionEnd = AllowedRegionEnd(at, readWrite);
        if (regionEnd == 0)
            return FALSE;
        at = regionEnd;
    }
    return TRUE;
}

CValidAddressScope::CValidAddressScope()
{
    ++t_known.depth;
}

CValidAddressScope::~CValidAddressScope()
{
    if (--t_known.depth == 0)
        t_known.count = t_known.next = 0;
}
