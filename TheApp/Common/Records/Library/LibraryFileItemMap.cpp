/*
 * Keeps library items in a map under their own numbers and owns them. CopyFrom empties the target,
 * then passes a clone of each source item to Add, which takes over the pointer. The destructor
 * frees whatever the map still holds.
 */
#include "Records/Library/LibraryFileItemMap.h"

LibraryFileItemMap::LibraryFileItemMap(const LibraryFileItemMap& source) : DataRecord()
{
    CopyFrom(source);
}

LibraryFileItemMap::~LibraryFileItemMap()
{
    DeleteItems();
}

// Deep-copies the owned items, leaving out null ones.
LibraryFileItemMap& LibraryFileItemMap::CopyFrom(const LibraryFileItemMap& source)
{
    if (&source == this)
        return *this;
    m_NumberA = source.m_NumberA;
    m_NumberB = source.m_NumberB;
    m_NumberC = source.m_NumberC;
    m_NumberD = source.m_NumberD;
    DeleteItems();
    POSITION position = source.m_Items.GetStartPosition();
    while (position != nullptr)
    {
        int32_t number = 0;
        LibraryFileItem* item = nullptr;
        // The key read here is not used again: Add files the clone under its m_ItemNumber, so that
        // number decides where it lands.
        source.m_Items.GetNextAssoc(position, number, item);
        if (item != nullptr)
            Add(new LibraryFileItem(*item));
    }
    return *this;
}

// The item must not be null, since its number is read at once.
void LibraryFileItemMap::Add(LibraryFileItem* item)
{
    LibraryFileItem* held = nullptr;
    // Comparing with held keeps a repeated Add of the same pointer from deleting the object that
    // is about to be stored.
    if (m_Items.Lookup(item->m_ItemNumber, held) && held != item)
        delete held;
    m_Items.SetAt(item->m_ItemNumber, item);
}

LibraryFileItem* LibraryFileItemMap::Find(int32_t itemNumber) const
{
    LibraryFileItem* item = nullptr;
    return m_Items.Lookup(itemNumber, item) ? item : nullptr;
}

void LibraryFileItemMap::DeleteItems()
{
    POSITION position = m_Items.GetStartPosition();
    while (position != nullptr)
    {
        int32_t number = 0;
        LibraryFileItem* item = nullptr;
        m_Items.GetNextAssoc(position, number, item);
        delete item;
    }
    m_Items.RemoveAll();
}
