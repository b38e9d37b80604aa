// The comparison of two rows of a grid column by the column's type, the ASCII digits '0' to '8':
// '0' text, '1' text ignoring case, '2' integer, '3' date-time, '5' real, '6' time of day wrapping
// at the reference time, '7' "name number[-number]" with category and sub-key, '8' colour by its
// name. '4' and anything else keep no order.
#pragma once
#include "Controls/GridDateReader.h"
#include "Controls/GridRowRecord.h"
#include <functional>

namespace GridColumnSort
{
// The colour value's display name (the project database's, in the grid).
using ColourNamer = std::function<CString(COLORREF)>;

// Negative, zero or positive for a against b, ascending.
int Compare(char type, const GridRowRecord& a, const GridRowRecord& b, const ColourNamer& colourName);
// Reads the record's text once for a sort of that type, where a comparison would read it each time
// (a date, a time or a number costs more than the sort's own steps, a colour's name a request to the
// project database); one reader serves every row of a sort. Without a namer a colour stays unnamed.
// A date's compared value takes the record's reference time, so that is set first.
void PrepareKey(char type, GridRowRecord& record, GridDateReader& dates, const ColourNamer& colourName = nullptr);
} // namespace GridColumnSort
