/*
 * Copies the kind and the conversion flag; assigning a record to itself changes nothing.
 */
#include "Records/Settings/CStoredSettingRecord.h"

CStoredSettingRecord& CStoredSettingRecord::AssignBase(const CStoredSettingRecord& other)
{
    if (&other != this)
    {
        m_kind = other.m_kind;
        m_converted = other.m_converted;
    }
    return *this;
}
