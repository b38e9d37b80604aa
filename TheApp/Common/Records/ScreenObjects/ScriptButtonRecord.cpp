#include "Records/ScreenObjects/ScriptButtonRecord.h"

ScriptButtonRecord::ScriptButtonRecord()
{
    m_KindName = "ScriptButton";
    m_TypeCode = kTypeCode;
}

ScriptButtonRecord::~ScriptButtonRecord() = default;

ScriptButtonRecord& ScriptButtonRecord::CopyFrom(const ScriptButtonRecord& source)
{
    ButtonPartsRecord::CopyFrom(source);
    m_ButtonMode = source.m_ButtonMode;
    return *this;
}
