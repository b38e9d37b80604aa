#include "Records/ScreenObjects/KeyButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

KeyButtonRecord::KeyButtonRecord()
{
    SetKind(TYPE_KEY_BUTTON);
    PartAppearanceRecord::m_field9 = 0;
}

KeyButtonRecord::KeyButtonRecord(const KeyButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

KeyButtonRecord::~KeyButtonRecord() = default;

// Leaves KeyButtonRecord::m_field11 as it is.
KeyButtonRecord& KeyButtonRecord::CopyFrom(const KeyButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_SpareKeyWord = source.m_SpareKeyWord;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_ButtonMode = source.m_ButtonMode;
    return *this;
}
