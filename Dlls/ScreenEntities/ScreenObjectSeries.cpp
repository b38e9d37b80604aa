#include "ScreenObjectSeries.h"

#include "Window/CScreenEntitiesWnd.h"
#include "SlotTable.h"

namespace
{
// Bit, word, screen, key, print and multi-button, lamp and multi-lamp, the inputs, the message display
// and switch, the number display, the calendar and the meter.
constexpr int32_t kCopiedAsPreviousKinds[] = {501, 502, 503, 504, 526, 535, 509, 534, 507, 508,
                                              511, 512, 515, 520, 519};
} // namespace

const ScreenEntitiesSeries& ScreenObjectSeries()
{
    auto* window = dynamic_cast<CScreenEntitiesWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_SCREEN_ENTITIES)));
    return window != nullptr ? window->Series() : SevaScreenEntitiesSeries();
}

bool KeepsCopiedRecordAsPrevious(int32_t typeCode)
{
    if (!ScreenObjectSeries().copiedRecordIsPrevious)
        return false;
    for (int32_t kind : kCopiedAsPreviousKinds)
        if (kind == typeCode)
            return true;
    return false;
}
