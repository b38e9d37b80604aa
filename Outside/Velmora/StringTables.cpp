/*
 * Finds a number's text by scanning the table's rows in order.
 */
#include "StringTables.h"

const char* LookUpText(const TextTable& table, uint32_t number)
{
    for (int i = 0; i < table.count; ++i)
    {
        if (table.rows[i].number == number)
            return table.rows[i].text;
    }
    return nullptr;
}
