// Display names of objects that use numbered items, by owner (screen) number and object number,
// kept so that usage lists can name an object that no longer answers.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"

using ObjectNameMap = CMap<uint32_t, uint32_t, CString, const CString&>;

class ObjectNameCache
{
public:
    ObjectNameCache() = default;
    ~ObjectNameCache() { RemoveAll(); }
    ObjectNameCache(const ObjectNameCache&) = delete;
    ObjectNameCache& operator=(const ObjectNameCache&) = delete;

    void Set(int32_t owner, uint32_t object, const CString& name);
    // The cached name, or empty.
    CString Get(int32_t owner, uint32_t object) const;
    void RemoveAll();

private:
    CMap<int32_t, int32_t, ObjectNameMap*, ObjectNameMap*> m_Owners;
};
