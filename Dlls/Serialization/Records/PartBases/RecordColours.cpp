#include "Records/PartBases/RecordColours.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

uint8_t ColourNumberOf(uint32_t colourValue)
{
    uint32_t number = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, colourValue, reinterpret_cast<LPARAM>(&number));
    return static_cast<uint8_t>(number & 0xFF);
}

uint32_t ColourValueOf(int colourNumber, uint32_t unchanged)
{
    uint32_t value = unchanged;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(colourNumber),
               reinterpret_cast<LPARAM>(&value));
    return value;
}
