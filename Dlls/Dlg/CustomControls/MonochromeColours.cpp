/*
 * Asks the project database for the display kind and reduces ordinary colours to black or white.
 */
#include "CustomControls/MonochromeColours.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "CustomControls/CColorButton.h"
#include "SlotTable.h"

bool MonochromeColours::IsMonochromeModel()
{
    // Stays -1 when nothing answers, which counts as a colour display.
    int32_t colour = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    return colour == 0;
}

uint32_t MonochromeColours::Shown(uint32_t colour)
{
    if (colour == kBlack || CColorButton::IsSpecialColour(colour))
        return colour;
    return kWhite;
}
