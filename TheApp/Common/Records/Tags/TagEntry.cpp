#include "Records/Tags/TagEntry.h"

TagEntry::~TagEntry() = default;

void TagEntry::DecrementUseCount()
{
    m_UseCount = m_UseCount > 0 ? m_UseCount - 1 : 0;
}
