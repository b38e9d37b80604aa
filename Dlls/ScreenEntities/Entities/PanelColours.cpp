/*
 * Asks the project database about the display and maps drawing colours accordingly.
 */
#include "Entities/PanelColours.h"

#include <cstdint>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

bool PanelColours::IsMonochromeModel()
{
    // The -1 stays when nobody answers, which then counts as colour.
    int32_t colour = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    return colour == 0;
}

COLORREF PanelColours::Shown(COLORREF colour, bool monochrome)
{
    if (!monochrome || colour == RGB(0, 0, 0))
        return colour;
    return RGB(255, 255, 255);
}
