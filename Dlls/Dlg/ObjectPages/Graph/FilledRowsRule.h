// The selection rule of the lists whose rows are filled from the top without gaps (the pie chart's
// channels, the trend chart's pens): a click may select a filled row or the first empty one after them,
// never a row further down.
#pragma once
#include <functional>

class FilledRowsRule
{
public:
    // The row the selection goes to: the selected row when the row above it is filled (or it is the
    // first row), else the row after the last filled row above it, else the first row.
    static int AllowedRow(int selected, const std::function<bool(int row)>& isFilled);
};
