#include "Records/Monitor/ValueMapRecord.h"

ValueMapRecord::~ValueMapRecord() = default;

ValueMapRecord& ValueMapRecord::CopyFrom(const ValueMapRecord& source)
{
    return *this = source;
}

void ValueMapRecord::SetAt(const AddressNode& key, MonitorValueRecord* entry)
{
    MonitorValueRecord* previous = nullptr;
    if (m_Values.Lookup(key, previous) && previous != entry)
        delete previous;
    m_Values.SetAt(key, entry);
}

bool ValueMapRecord::RemoveKey(const AddressNode& key)
{
    MonitorValueRecord* previous = nullptr;
    if (!m_Values.Lookup(key, previous))
        return false;
    delete previous;
    m_Values.RemoveKey(key);
    return true;
}

void ValueMapRecord::RemoveAll()
{
    ValueMapRecord empty;
    *this = empty;
}

MonitorValueRecord* ValueMapRecord::Find(const AddressNode& key) const
{
    MonitorValueRecord* entry = nullptr;
    return m_Values.Lookup(key, entry) ? entry : nullptr;
}
