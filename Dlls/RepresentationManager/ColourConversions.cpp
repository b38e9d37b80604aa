/*
 * Converts colours and patterns in both directions by sending messages to the project database and
 * core slots. The answer comes back through a pointer to the caller's word or to a local variable.
 */
#include "ColourConversions.h"

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

void ToColour(int32_t paletteNumber, uint32_t* word)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(paletteNumber),
               reinterpret_cast<LPARAM>(word));
}

void ToPattern(int32_t patternIndex, uint32_t* word)
{
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, static_cast<WPARAM>(patternIndex), reinterpret_cast<LPARAM>(word));
}

uint8_t PaletteIndexOf(uint32_t colour)
{
    // Starts at 0, which is what the caller gets if no answer is written.
    uint32_t answer = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, static_cast<WPARAM>(colour), reinterpret_cast<LPARAM>(&answer));
    return static_cast<uint8_t>(answer);
}

uint8_t PatternIndexOf(uint32_t code)
{
    // This message takes the address of the code, whereas the palette query passes the colour
    // itself, so the code needs a local variable.
    auto patternCode = static_cast<int32_t>(code);
    int32_t answer = 0;
    SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&patternCode),
               reinterpret_cast<LPARAM>(&answer));
    return static_cast<uint8_t>(answer);
}
