/*
 * Finds font tables by number and creates them on demand. Obtain tries Find first, so it adds no
 * second table for a number already held.
 */
#include "Records/Messages/MessageFontTable.h"

TextFontTable* MessageFontTable::Find(int32_t fontNumber) const
{
    for (int i = 0; i < m_Tables.GetSize(); ++i)
    {
        auto* table = static_cast<TextFontTable*>(m_Tables[i]);
        if (table != nullptr && table->m_Number == fontNumber)
            return table;
    }
    return nullptr;
}

TextFontTable& MessageFontTable::Obtain(int32_t fontNumber)
{
    if (TextFontTable* found = Find(fontNumber))
        return *found;
    int position = 0;
    // Stops at the first number that is not smaller, or at a null entry: with 2, 5 and 9 held, 7
    // goes in at position 2.
    while (position < m_Tables.GetSize() && static_cast<TextFontTable*>(m_Tables[position]) != nullptr &&
           static_cast<TextFontTable*>(m_Tables[position])->m_Number < fontNumber)
        ++position;
    auto* table = m_Tables.InsertNewAt(position);
    // The new table needs its number at once, as Find and the ascending order both rest on it.
    table->m_Number = fontNumber;
    return *table;
}
