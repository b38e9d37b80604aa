// A hub in SLOT_HUB that splits texts into their CR LF separated lines as the program's hub does,
// names each kind "Kind <code>", and passes slot registrations on to the table, so that libraries
// still register while it stands in.
#pragma once
#include "SlotDouble.h"

class LineSplittingHub : public SlotDouble
{
public:
    explicit LineSplittingHub(ComponentSlotTable& table);

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    ComponentSlotTable& m_slots;
};
