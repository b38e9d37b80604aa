#include "Records/Project/RecordPointerList.h"

#include "Records/RecordListCopy.h"
#include "Records/Project/TypedSetting.h"

RecordPointerList::RecordPointerList(const RecordPointerList& source)
{
    CopyFrom(source);
}

RecordPointerList::~RecordPointerList()
{
    DeleteOwnedRecords<TypedSetting>(m_Settings);
}

RecordPointerList& RecordPointerList::CopyFrom(const RecordPointerList& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    CopyOwnedRecords<TypedSetting>(m_Settings, source.m_Settings, TypedSetting::CreateCopy);
    return *this;
}
