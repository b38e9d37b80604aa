// One paint of a list of parts, told to the representation manager round it, so that the manager
// asks each palette colour and pattern of its peers once for all the parts rather than part by part.
#pragma once
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "SlotTable.h"

class RepresentationPaintPass
{
public:
    RepresentationPaintPass() { SendToSlot(SLOT_REPRESENTATION, WM_REP_BEGIN_PAINT_PASS, 0, 0); }
    ~RepresentationPaintPass() { SendToSlot(SLOT_REPRESENTATION, WM_REP_END_PAINT_PASS, 0, 0); }
    RepresentationPaintPass(const RepresentationPaintPass&) = delete;
    RepresentationPaintPass& operator=(const RepresentationPaintPass&) = delete;
};
