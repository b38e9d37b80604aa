#include "Records/Monitor/ValueMapRecord.h"

ValueMapRecord::~ValueMapRecord() = default;

DataRecord& ValueMapRecord::Assign(const DataRecord& source)
{
    if (auto* values = dynamic_cast<const ValueMapRecord*>(&source))
        CopyFrom(*values);
    return *this;
}

ValueMapRecord& ValueMapRecord::CopyFrom(const ValueMapRecord& source)
{
    return *this = source;
}

void ValueMapRecord::SetValue(const AddressNode& key, const MonitorValueRecord& value)
{
    MonitorValueRecord* filed = nullptr;
    if (m_Values.Lookup(key, filed))
    {
        *filed = value;
        return;
    }
    m_Values[key] = new MonitorValueRecord(value);
}

MonitorValueRecord* ValueMapRecord::FindValue(const AddressNode& key) const
{
    MonitorValueRecord* value = nullptr;
    return m_Values.Lookup(key, value) ? value : nullptr;
}

void ValueMapRecord::RemoveAll()
{
    m_Values = OwnedPtrMap<AddressValueMap, MonitorValueRecord>(10);
}
