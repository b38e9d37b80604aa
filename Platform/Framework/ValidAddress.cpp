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
        MEMORY_BASIC_INFORMATION region = {};
        if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof(region)) != sizeof(region))
            return FALSE;
        if (!RegionAllows(region, readWrite))
            return FALSE;
        uintptr_t regionEnd = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (regionEnd <= at)
            return FALSE;
        at = regionEnd;
    }
    return TRUE;
}
