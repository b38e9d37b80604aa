// What the screen-object library says of the drawing properties of a selection: each question sends
// a packet with a copy of the selection and answers 0 for an empty one. Property numbers are the
// library's: 9 line colour, 10 fill colour, 11 fill pattern, 12 line width, 13 line type, 14 to 16
// text colours, 17 text effect, 41 editable vertices, 72 rotating and flipping.
#pragma once

#include "Records/ScreenObjects/ScreenObjectRecord.h"

class SelectionStyle
{
public:
    explicit SelectionStyle(const CObjectGroupList& selection);

    // Nonzero when the selected objects carry the property (the last listed object decides).
    int Has(int property) const;
    // The first nonzero answer over the listed objects.
    int AnyHas(int property) const;
    // The common value of the property, -1 when the objects differ or do not carry it.
    int Get(int property) const;
    // Get when Has, else -1.
    int GetIfAny(int property) const;
    // Nonzero when the line type can be given to the selection.
    int LineTypeApplies(int lineType) const;

private:
    int Ask(UINT message, int property) const;

    mutable ScreenObjectRecord m_packet;
};
