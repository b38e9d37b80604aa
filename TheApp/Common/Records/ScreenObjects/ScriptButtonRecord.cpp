#include "Records/ScreenObjects/ScriptButtonRecord.h"

ScriptButtonRecord::ScriptButtonRecord()
{
    m_KindName = "ScriptButton";
    m_TypeCode = kTypeCode;
}

ScriptButtonRecord::~ScriptButtonRecord() = default;

ScriptButtonRecord& ScriptButtonRecord::CopyFrom(const ScriptButtonRecord& source)
{
    return *this = source;
}
