#include "ScreenObjectSeries.h"

#include "CScreenEntitiesWnd.h"
#include "SlotTable.h"

const ScreenEntitiesSeries& ScreenObjectSeries()
{
    auto* window = dynamic_cast<CScreenEntitiesWnd*>(CWnd::FromHandlePermanent(GetSlotWindow(SLOT_SCREEN_ENTITIES)));
    return window != nullptr ? window->Series() : SevaScreenEntitiesSeries();
}
