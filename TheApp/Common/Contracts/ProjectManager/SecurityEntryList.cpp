/*
 * Copies security records member by member, giving the destination entry objects of its own.
 */
#include "Contracts/ProjectManager/SecurityEntryList.h"

SecurityEntry::~SecurityEntry() = default;

SecurityEntry& SecurityEntry::CopyFrom(const SecurityEntry& source)
{
    // The defaulted operator= copies the members and does not call CopyFrom, so this cannot
    // recurse.
    return *this = source;
}

SecurityEntryList::~SecurityEntryList() = default;

// Keeps m_FirstText, and copies the entries into the destination's own entry objects.
SecurityEntryList& SecurityEntryList::CopyFrom(const SecurityEntryList& source)
{
    if (&source == this)
        return *this;
    m_Kind = source.m_Kind;
    if (m_Entries.GetSize() > source.m_Entries.GetSize())
        m_Entries.Resize(source.m_Entries.GetSize());
    // With 1 entry against 3 in the source, two default entries are added, so the loop below finds
    // an object at each index.
    while (m_Entries.GetSize() < source.m_Entries.GetSize())
        m_Entries.Add(std::make_unique<SecurityEntry>());
    for (int i = 0; i < source.m_Entries.GetSize(); ++i)
        static_cast<SecurityEntry*>(m_Entries[i])
            ->CopyFrom(*static_cast<const SecurityEntry*>(source.m_Entries[i]));
    m_SecondText = source.m_SecondText;
    m_Value = source.m_Value;
    m_LastText = source.m_LastText;
    return *this;
}
