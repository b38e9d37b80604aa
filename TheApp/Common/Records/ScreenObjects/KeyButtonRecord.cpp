/*
 * Builds and copies key button records. Copy construction and assignment both go through
 * KeyButtonRecord::CopyFrom, whose hand-written list must grow with each new member that a copy
 * should carry.
 */
#include "Records/ScreenObjects/KeyButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

KeyButtonRecord::KeyButtonRecord()
{
    SetKind(TYPE_KEY_BUTTON);
    PartAppearanceRecord::m_CommonAddressMode = 0;
}

// The members that CopyFrom skips take their initializers here, so a copy made from a record with
// m_Choice 1 starts with 0.
KeyButtonRecord::KeyButtonRecord(const KeyButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

KeyButtonRecord::~KeyButtonRecord() = default;

// Leaves KeyButtonRecord::m_Choice and m_ChoiceResetMarker as they are.
KeyButtonRecord& KeyButtonRecord::CopyFrom(const KeyButtonRecord& source)
{
    if (&source == this)
        return *this;
    // Covers the levels below this class, which the list that follows does not touch.
    ButtonPartsRecord::CopyFrom(source);
    m_KeyCode = source.m_KeyCode;
    m_KeyText = source.m_KeyText;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_KeyFlag = source.m_KeyFlag;
    m_TextKind = source.m_TextKind;
    m_KeySettingWord = source.m_KeySettingWord;
    m_KeySettingByte = source.m_KeySettingByte;
    m_MiddleKeyText = source.m_MiddleKeyText;
    m_SecondKeyText = source.m_SecondKeyText;
    m_SpareKeyWord = source.m_SpareKeyWord;
    m_field12 = source.m_field12;
    m_ShortKeyWords = source.m_ShortKeyWords;
    m_LastKeyTexts = source.m_LastKeyTexts;
    m_ButtonMode = source.m_ButtonMode;
    m_KeyRefreshFlag = source.m_KeyRefreshFlag;
    m_DesignChanged = source.m_DesignChanged;
    return *this;
}
