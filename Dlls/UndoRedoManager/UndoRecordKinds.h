// The empty record that an undo entry keeps for an object of each type code, for the object to copy
// its data into. Type codes without a record kind give none (a null element that restoring skips).
#pragma once
#include <cstdint>

#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace UndoRecordKinds
{
ScreenObjectRecord* CreateRecord(int32_t typeCode);
// True for the two type codes whose layout state lives in the representation manager.
bool HasLayoutState(int32_t typeCode);
// The layout-state member of such a record; null for any other record.
CPartLayout* LayoutStateOf(ScreenObjectRecord* record);
} // namespace UndoRecordKinds
