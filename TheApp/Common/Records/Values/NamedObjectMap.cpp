#include "Records/Values/NamedObjectMap.h"

#include "Records/MapCopy.h"
#include "ValidAddress.h"

NamedTextRecord::NamedTextRecord(const NamedTextRecord& source) : DataRecord()
{
    CopyFrom(source);
}

NamedTextRecord::~NamedTextRecord() = default;

NamedTextRecord& NamedTextRecord::CopyFrom(const NamedTextRecord& source)
{
    if (&source == this)
        return *this;
    m_Name = source.m_Name;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    m_field17 = source.m_field17;
    m_field18 = source.m_field18;
    return *this;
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
