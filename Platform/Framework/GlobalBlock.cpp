#include "GlobalBlock.h"

#include <cstring>

HGLOBAL AfxCopyGlobalBlock(HGLOBAL source)
{
    SIZE_T size = GlobalSize(source);
    const void* from = GlobalLock(source);
    if (from == nullptr)
        return nullptr;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size == 0 ? 1 : size);
    void* to = copy != nullptr ? GlobalLock(copy) : nullptr;
    if (to != nullptr)
    {
        memcpy(to, from, size);
        GlobalUnlock(copy);
    }
    else if (copy != nullptr)
    {
        GlobalFree(copy);
        copy = nullptr;
    }
    GlobalUnlock(source);
    return copy;
}
