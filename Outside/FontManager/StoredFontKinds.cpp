/*
 * Translates font types to stored codes and back over one list of pairs: with the Seva rows type 9
 * is stored as 34.
 */
#include "StoredFontKinds.h"

uint8_t StoredFontKinds::StoredOf(uint8_t type) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_rows[i].type == type)
            return m_rows[i].stored;
    return type;
}

uint8_t StoredFontKinds::TypeOf(uint8_t stored) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_rows[i].stored == stored)
            return m_rows[i].type;
    return stored;
}
