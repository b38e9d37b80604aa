// The key command of format 4.20 (kind 537), a Seva record: the 4.10 key command with the key's
// extension block and texts, as the key button of format 4.20 stores them.
#pragma once
#include "Format410/Records/CKeyCommandFileRecord.h"

namespace ser420
{
class CKeyCommandFileRecord : public ser410::CKeyCommandFileRecord
{
public:
    CKeyCommandFileRecord()
    {
        m_Key.m_StoresKeyTexts = true;
        m_Key.m_StoresLinkBlock = false;
    }
    CKeyCommandFileRecord(const CKeyCommandFileRecord& source) = default;
};
} // namespace ser420
