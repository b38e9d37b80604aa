#include "Records/ScreenObjects/ScreenCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ScreenCommandRecord::ScreenCommandRecord()
{
    m_KindName = "ScreenCommand";
    m_TypeCode = TYPE_SCREEN_COMMAND;
}

ScreenCommandRecord::ScreenCommandRecord(const ScreenCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

ScreenCommandRecord::~ScreenCommandRecord() = default;

ScreenCommandRecord& ScreenCommandRecord::CopyFrom(const ScreenCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_ScreenAction = source.m_ScreenAction;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_AddressA = source.m_AddressA;
    m_UseAddressA = source.m_UseAddressA;
    m_UseAddressesB = source.m_UseAddressesB;
    m_AddressB1 = source.m_AddressB1;
    m_AddressB2 = source.m_AddressB2;
    m_Texts = source.m_Texts;
    return *this;
}
