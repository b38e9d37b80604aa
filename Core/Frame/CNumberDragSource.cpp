#include "CNumberDragSource.h"

#include <cstdio>
#include <cstring>

#include "Frame/DragNumbers.h"

HGLOBAL CNumberDragSource::MakeNumberBlock(long value)
{
    char text[16] = {};
    int length = snprintf(text, sizeof text, "%ld", value);
    if (length < 0 || static_cast<SIZE_T>(length) >= kBlockSize)
        return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kBlockSize);
    char* to = block != nullptr ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (to == nullptr)
    {
        if (block != nullptr)
            GlobalFree(block);
        return nullptr;
    }
    memcpy(to, text, static_cast<size_t>(length));
    GlobalUnlock(block);
    return block;
}

DROPEFFECT CNumberDragSource::StartDrag(long value, LPCRECT rect, int)
{
    HGLOBAL block = MakeNumberBlock(value);
    if (block == nullptr || DragNumbers::Format() == 0)
    {
        if (block != nullptr)
            GlobalFree(block);
        return DROPEFFECT_NONE;
    }
    Empty();
    CacheGlobalData(DragNumbers::Format(), block);
    DROPEFFECT effect = DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rect);
    Empty();
    return effect;
}

DROPEFFECT CNumberDragSource::StartRecordDrag(DragObjectRecord& payload, LPCRECT rect)
{
    uint32_t number = DragNumbers::Issue(&payload);
    DROPEFFECT effect = StartDrag(static_cast<long>(number), rect, 0);
    DragNumbers::Withdraw(number);
    return effect;
}
