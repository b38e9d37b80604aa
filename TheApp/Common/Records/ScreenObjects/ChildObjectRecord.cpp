#include "Records/ScreenObjects/ChildObjectRecord.h"

ChildObjectRecord::ChildObjectRecord(const ChildObjectRecord& source) : ColouredFigureRecord()
{
    CopyFrom(source);
}

ChildObjectRecord::~ChildObjectRecord() = default;

ChildObjectRecord& ChildObjectRecord::CopyFrom(const ChildObjectRecord& source)
{
    if (&source == this)
        return *this;
    ColouredFigureRecord::CopyFrom(source);
    m_PopupScreenNumber = source.m_PopupScreenNumber;
    m_PopupScreenName = source.m_PopupScreenName;
    m_OwnerReference = source.m_OwnerReference;
    m_OwnerTypeCode = source.m_OwnerTypeCode;
    m_DisplayWord = source.m_DisplayWord;
    return *this;
}
