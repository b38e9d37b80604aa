/*
 * Lets the font manager change the proposed face in place; an emptied name also falls back.
 */
#include "LabelFace.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "SlotTable.h"

CString MiscLabelFace()
{
    CString face = "MiscFont";
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_CHECK_FACE, 0, reinterpret_cast<LPARAM>(&face)) == 0 || face.IsEmpty())
        face = "MS UI Gothic";
    return face;
}
