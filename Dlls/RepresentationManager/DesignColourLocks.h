// The colour locks that a design's shapes add to its lock lists: a part keeps its colours only in the
// design's variable places, so a colour, background or pattern that no shape of a layer takes from the
// part cannot be kept and is locked (byte 1) in that layer's list; a design that is not there (a complex
// design without its list layer) keeps none.
#pragma once
#include "CByteArray.h"

class CPartDesign;

void LockColoursWithoutPlace(const CPartDesign* design, bool offLayer, CByteArray& locks);
