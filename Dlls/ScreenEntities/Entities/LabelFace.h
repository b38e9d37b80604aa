// The face of the self-drawn scales and labels: the one the font manager names for "MiscFont", or
// "MS UI Gothic" when it does not answer.
#pragma once
#include <windows.h>

#include "CString.h"

CString MiscLabelFace();
// The 8 by 8 fixed-pitch font of the scales' labels, in that face.
LOGFONTA MiscLabelFont(BYTE outputPrecision = OUT_CHARACTER_PRECIS);
