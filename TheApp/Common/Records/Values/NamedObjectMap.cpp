#include "Records/Values/NamedObjectMap.h"

#include "Records/MapCopy.h"
#include "ValidAddress.h"

NamedTextRecord::~NamedTextRecord() = default;

NamedTextRecord& NamedTextRecord::CopyFrom(const NamedTextRecord& source)
{
    return *this = source;
}

NamedObjectMap::NamedObjectMap(const NamedObjectMap& source) : DataRecord()
{
    CopyFrom(source);
}

NamedObjectMap::~NamedObjectMap()
{
    DeleteObjects();
}

NamedObjectMap& NamedObjectMap::CopyFrom(const NamedObjectMap& source)
{
    if (&source == this)
        return *this;
    DeleteObjects();
    AddMapEntries(m_Objects, source.m_Objects,
                  [](void* value) -> void*
                  {
                      auto* record = static_cast<NamedTextRecord*>(value);
                      return record ? new NamedTextRecord(*record) : nullptr;
                  });
    return *this;
}

void NamedObjectMap::DeleteObjects()
{
    for (POSITION at = m_Objects.GetStartPosition(); at;)
    {
        CString name;
        void* value = nullptr;
        m_Objects.GetNextAssoc(at, name, value);
        auto* record = static_cast<NamedTextRecord*>(value);
        if (record && AfxIsValidAddress(record, sizeof(NamedTextRecord)))
            delete record;
    }
    m_Objects.RemoveAll();
}
