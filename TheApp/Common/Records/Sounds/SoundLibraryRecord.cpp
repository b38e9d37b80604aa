/*
 * Keeps owned sounds in a map by number and frees them on replacement, clearing and destruction.
 */
#include "Records/Sounds/SoundLibraryRecord.h"

SoundLibraryRecord::~SoundLibraryRecord()
{
    RemoveAll();
}

void SoundLibraryRecord::Add(SoundEntry* entry)
{
    SoundEntry* replaced = nullptr;
    // Adding the very entry already held must not delete it, or the map would keep a dangling
    // pointer.
    if (m_Sounds.Lookup(entry->m_SoundNumber, replaced) && replaced != entry)
        delete replaced;
    m_Sounds.SetAt(entry->m_SoundNumber, entry);
}

void SoundLibraryRecord::RemoveAll()
{
    POSITION position = m_Sounds.GetStartPosition();
    while (position != nullptr)
    {
        int32_t number = 0;
        SoundEntry* entry = nullptr;
        m_Sounds.GetNextAssoc(position, number, entry);
        delete entry;
    }
    m_Sounds.RemoveAll();
}
