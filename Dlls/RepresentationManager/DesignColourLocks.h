// The colour locks that a design's shapes add to its lock lists: a part keeps its colours only in the
// design's variable places, so a colour, background or pattern that no shape of a layer takes from the
// part cannot be kept and is locked (byte 1) in that layer's list, and a list that locks something frees
// (byte 0) the values it gave no lock (-1); a design that is not there (a complex design without its
// list layer) keeps none.
#pragma once
#include "CByteArray.h"

class CPartDesign;

void LockColoursWithoutPlace(const CPartDesign* design, bool offLayer, CByteArray& locks);
// A complex design's ON values are kept by its items "A1" and "A0" (any shape of a key design that
// takes the part's colours carries all three) and by the ON layer of its list layer: what neither takes
// is locked.
void LockItemColoursWithoutPlace(const CPartDesign& design, const CPartDesign* layer, CByteArray& locks);
