#include "Records/ScreenObjects/ScreenButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ScreenButtonRecord::ScreenButtonRecord()
{
    SetKind(TYPE_SCREEN_BUTTON);
    PartAppearanceRecord::m_field9 = 0;
}

ScreenButtonRecord::ScreenButtonRecord(const ScreenButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

ScreenButtonRecord::~ScreenButtonRecord() = default;

ScreenButtonRecord& ScreenButtonRecord::CopyFrom(const ScreenButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_ScreenAction = source.m_ScreenAction;
    m_field2 = source.m_field2;
    m_AddressA = source.m_AddressA;
    m_UseAddressA = source.m_UseAddressA;
    m_UseAddressesB = source.m_UseAddressesB;
    m_AddressB1 = source.m_AddressB1;
    m_AddressB2 = source.m_AddressB2;
    return *this;
}
