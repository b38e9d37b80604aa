// The series table that screen objects work by: that of the service window that makes them, the one
// in SLOT_SCREEN_ENTITIES. Objects made without a window of this library there (a test's own) work
// by the Seva table.
#pragma once
#include "ScreenEntitiesSeries.h"

const ScreenEntitiesSeries& ScreenObjectSeries();
