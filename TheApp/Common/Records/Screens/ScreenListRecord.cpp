#include "Records/Screens/ScreenListRecord.h"

// Hand-written because the last word is the lister's own and stays as it is.
ScreenViewInfo& ScreenViewInfo::operator=(const ScreenViewInfo& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_ScreenKey = source.m_ScreenKey;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_Listed = source.m_Listed;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    return *this;
}

ScreenListRecord::~ScreenListRecord() = default;

ScreenListRecord& ScreenListRecord::CopyFrom(const ScreenListRecord& source)
{
    return *this = source;
}
