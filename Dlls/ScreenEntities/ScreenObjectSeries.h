// The series table that screen objects work by: that of the service window that makes them, the one
// in SLOT_SCREEN_ENTITIES. Objects made without a window of this library there (a test's own) work
// by the Seva table.
#pragma once
#include "ScreenEntitiesSeries.h"

const ScreenEntitiesSeries& ScreenObjectSeries();

// Whether a part of the type that a serializer copies in (creation mode 7) takes the copied record as
// its previous record: in the series that say so, for the buttons, lamps, inputs, displays, the
// calendar and the meter; elsewhere its previous record stays the default one.
bool KeepsCopiedRecordAsPrevious(int32_t typeCode);
