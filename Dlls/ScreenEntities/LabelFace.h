// The face of the self-drawn scales and labels: the one the font manager names for "MiscFont", or
// "MS UI Gothic" when it does not answer.
#pragma once
#include "CString.h"

CString MiscLabelFace();
