// The key button of format 4.50 (kind 504): the 4.70 key button without the link block of the text
// keys 0xFFC2 and 0xFFC3. A series whose older key buttons keep their texts (the Seva series) stores
// the key's text sizes, sub-kind and station and the texts its code names (0xFFC0 to 0xFFC4) behind the
// action block; any other series ends the key operation with its action block, so the record is its
// button part, both padded texts and 32 bytes, and a load gives the editor the key's code, argument and
// action alone.
#pragma once
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "SerializerSeries.h"

namespace ser450
{
class CKeyButtonFileRecord : public ::CKeyButtonFileRecord
{
public:
    CKeyButtonFileRecord()
    {
        m_Key.m_StoresKeyTexts = false;
        m_Key.m_StoresLinkBlock = false;
    }
    CKeyButtonFileRecord(const CKeyButtonFileRecord& source) = default;

protected:
    void TakeProfileDefaults() override
    {
        ::CKeyButtonFileRecord::TakeProfileDefaults();
        m_Key.m_StoresKeyTexts = Series().olderKeyButtonTexts;
    }
};
} // namespace ser450
