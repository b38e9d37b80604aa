/*
 * Searches the entries in order, so the first of duplicate codes wins.
 */
#include "CodeTextTable.h"

int CodeTextTable::TextIdOf(int32_t code) const
{
    for (size_t i = 0; i < count; ++i)
    {
        if (entries[i].code == code)
            return entries[i].textId;
    }
    return otherTextId;
}
