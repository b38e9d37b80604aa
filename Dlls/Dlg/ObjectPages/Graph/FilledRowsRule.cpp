/*
 * Walks upwards from the selection to the nearest filled row above it.
 */
#include "ObjectPages/Graph/FilledRowsRule.h"

int FilledRowsRule::AllowedRow(int selected, const std::function<bool(int row)>& isFilled)
{
    for (int row = selected - 1; row >= 0; --row)
        if (isFilled(row))
            return row + 1;
    return 0;
}
