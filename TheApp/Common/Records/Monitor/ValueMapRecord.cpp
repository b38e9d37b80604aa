#include "Records/Monitor/ValueMapRecord.h"

#include "Records/MapCopy.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "ValidAddress.h"

ValueMapRecord::ValueMapRecord(const ValueMapRecord& source)
{
    CopyFrom(source);
}

ValueMapRecord::~ValueMapRecord()
{
    DeleteValues();
}

ValueMapRecord& ValueMapRecord::CopyFrom(const ValueMapRecord& source)
{
    if (&source == this)
        return *this;
    DeleteValues();
    AddMapEntries(m_Values, source.m_Values,
                  [](MonitorItemRecord* item) { return item ? new MonitorItemRecord(*item) : nullptr; });
    return *this;
}

void ValueMapRecord::DeleteValues()
{
    for (POSITION at = m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorItemRecord* item = nullptr;
        m_Values.GetNextAssoc(at, key, item);
        if (item && AfxIsValidAddress(item, sizeof(MonitorItemRecord)))
            delete item;
    }
    m_Values.RemoveAll();
}
