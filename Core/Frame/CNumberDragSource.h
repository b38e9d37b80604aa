// The drag source of the screen views: a data source that drags one number as decimal text in a
// 10-byte block under the private drag-number format. A view drags its payload through
// StartRecordDrag, which hands out a drag number for the payload and withdraws it when the drag
// ends, so a drop never sees an address.
#pragma once
#include <cstdint>

#include "COleDataSource.h"

class DragObjectRecord;

class CNumberDragSource : public COleDataSource
{
public:
    // The block's size: nine characters and the terminating zero.
    static constexpr SIZE_T kBlockSize = 10;

    // Drags the value (rect: the start rectangle, or none); the third argument is not read. A value
    // whose text does not fit nine characters, or no block, starts no drag: DROPEFFECT_NONE.
    virtual DROPEFFECT StartDrag(long value, LPCRECT rect, int unused);
    // Drags the payload, which the caller keeps alive until this returns.
    DROPEFFECT StartRecordDrag(DragObjectRecord& payload, LPCRECT rect);

    // The 10-byte block of the value's text, zeros after it; null when the text does not fit.
    static HGLOBAL MakeNumberBlock(long value);
};
