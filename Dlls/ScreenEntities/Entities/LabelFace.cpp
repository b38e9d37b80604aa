/*
 * Describes the font of the scales' labels, asking the font manager's slot for the face name.
 */
#include "Entities/LabelFace.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "SlotTable.h"

CString MiscLabelFace()
{
    CString face = "MiscFont";
    // A nonzero answer that leaves the face empty falls back too, so the result names a face
    // either way.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_CHECK_FACE, 0, reinterpret_cast<LPARAM>(&face)) == 0 || face.IsEmpty())
        face = "MS UI Gothic";
    return face;
}

LOGFONTA MiscLabelFont(BYTE outputPrecision)
{
    LOGFONTA font = {};
    font.lfHeight = 8;
    font.lfWidth = 8;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = outputPrecision;
    font.lfPitchAndFamily = FIXED_PITCH;
    lstrcpynA(font.lfFaceName, MiscLabelFace(), LF_FACESIZE);
    return font;
}
