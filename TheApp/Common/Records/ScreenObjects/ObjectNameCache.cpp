/*
 * Stores names in two levels: an owner map holds one heap-allocated name map per owner, created on
 * that owner's first Set and freed by RemoveAll.
 */
#include "Records/ScreenObjects/ObjectNameCache.h"

void ObjectNameCache::Set(int32_t owner, uint32_t object, const CString& name)
{
    // operator[] adds a null entry for a new owner, and the reference lets the next lines fill it
    // in place.
    ObjectNameMap*& names = m_Owners[owner];
    if (names == nullptr)
        names = new ObjectNameMap;
    (*names)[object] = name;
}

CString ObjectNameCache::Get(int32_t owner, uint32_t object) const
{
    ObjectNameMap* names = nullptr;
    CString name;
    if (m_Owners.Lookup(owner, names))
        names->Lookup(object, name);
    return name;
}

void ObjectNameCache::RemoveAll()
{
    for (POSITION at = m_Owners.GetStartPosition(); at != nullptr;)
    {
        int32_t owner = 0;
        ObjectNameMap* names = nullptr;
        m_Owners.GetNextAssoc(at, owner, names);
        delete names;
    }
    m_Owners.RemoveAll();
}
