#include "Records/ScreenObjects/KeyCommandRecord.h"

KeyCommandRecord::KeyCommandRecord()
{
    m_KindName = "KeyCommand";
    m_TypeCode = kTypeCode;
}

KeyCommandRecord::KeyCommandRecord(const KeyCommandRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

KeyCommandRecord::~KeyCommandRecord() = default;

KeyCommandRecord& KeyCommandRecord::CopyFrom(const KeyCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_KeyCode = source.m_KeyCode;
    m_KeyTextA = source.m_KeyTextA;
    m_KeyArgument = source.m_KeyArgument;
    m_NumberB = source.m_NumberB;
    m_NumbersCToF = source.m_NumbersCToF;
    m_NumberG = source.m_NumberG;
    m_KeyTarget = source.m_KeyTarget;
    m_KeySubKind = source.m_KeySubKind;
    m_KeyStation = source.m_KeyStation;
    m_SecondText = source.m_SecondText;
    m_KeyTextB = source.m_KeyTextB;
    m_KeyLinkMode = source.m_KeyLinkMode;
    m_NumberH = source.m_NumberH;
    m_KeyLinkNumber = source.m_KeyLinkNumber;
    m_KeyLinkStation = source.m_KeyLinkStation;
    m_KeyLinkText = source.m_KeyLinkText;
    m_FifthText = source.m_FifthText;
    return *this;
}
