/*
 * Copies and releases image entries and the named list around them. The entry's copy constructor
 * duplicates the native image list, so each entry can destroy its own handle.
 */
#include "Records/Editor/RepresentationImageList.h"

// Duplicates the owned image list.
RepresentationImageEntry::RepresentationImageEntry(const RepresentationImageEntry& source)
    : m_field1(source.m_field1), m_field2(source.m_field2), m_field3(source.m_field3),
      m_Images(source.m_Images ? ImageList_Duplicate(source.m_Images) : nullptr), m_field7(source.m_field7)
{
    m_field4.Copy(source.m_field4);
    m_field5.Copy(source.m_field5);
}

RepresentationImageEntry::~RepresentationImageEntry()
{
    // An entry without images holds a null handle and has nothing to destroy.
    if (m_Images)
        ImageList_Destroy(m_Images);
}

RepresentationImageList::RepresentationImageList(const RepresentationImageList& source)
{
    CopyFrom(source);
}

RepresentationImageList::~RepresentationImageList() = default;

// Deep-copies the owned image entries.
RepresentationImageList& RepresentationImageList::CopyFrom(const RepresentationImageList& source)
{
    if (&source == this)
        return *this;
    m_Name = source.m_Name;
    // The copying of the entries is left to the array's assignment; an entry itself can be
    // copy-constructed but not assigned.
    m_Entries = source.m_Entries;
    return *this;
}
