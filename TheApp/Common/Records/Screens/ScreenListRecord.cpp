#include "Records/Screens/ScreenListRecord.h"

// Hand-written because the last word is the lister's own and stays as it is.
ScreenViewInfo& ScreenViewInfo::operator=(const ScreenViewInfo& source)
{
    if (&source == this)
        return *this;
    // A new field must be added here by hand; the copy constructor also uses this list.
    m_ScreenKey = source.m_ScreenKey;
    m_Title = source.m_Title;
    m_ScreenKind = source.m_ScreenKind;
    m_ScreenNumber = source.m_ScreenNumber;
    m_FileName = source.m_FileName;
    m_Offered = source.m_Offered;
    m_Open = source.m_Open;
    m_Provisional = source.m_Provisional;
    m_Listed = source.m_Listed;
    m_Font = source.m_Font;
    m_Size = source.m_Size;
    return *this;
}

ScreenListRecord::~ScreenListRecord() = default;

// The arrays hold references, so both lists then name the same ScreenViewInfo entries, which must
// outlive their use through either list.
ScreenListRecord& ScreenListRecord::CopyFrom(const ScreenListRecord& source)
{
    return *this = source;
}
