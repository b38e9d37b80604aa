#include "Records/ScreenObjects/SelectionListRecord.h"

SelectionListRecord::SelectionListRecord(const SelectionListRecord& source)
{
    CopyFrom(source);
}

SelectionListRecord::~SelectionListRecord() = default;

// The owned records are not copied: the destination's are deleted.
SelectionListRecord& SelectionListRecord::CopyFrom(const SelectionListRecord& source)
{
    if (&source == this)
        return *this;
    m_Objects = source.m_Objects;
    m_Values.Copy(source.m_Values);
    m_Records.DeleteAll();
    return *this;
}
