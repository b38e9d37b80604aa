/*
 * Marks a new record as a key command, type code 537, and copies by plain assignment.
 */
#include "Records/ScreenObjects/KeyCommandRecord.h"

KeyCommandRecord::KeyCommandRecord()
{
    m_KindName = "KeyCommand";
    m_TypeCode = kTypeCode;
}

KeyCommandRecord::~KeyCommandRecord() = default;

KeyCommandRecord& KeyCommandRecord::CopyFrom(const KeyCommandRecord& source)
{
    return *this = source;
}
