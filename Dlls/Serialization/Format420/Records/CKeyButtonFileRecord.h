// The key button of format 4.20 (kind 504), a Seva record: the 4.10 key button with the key's text
// sizes, sub-kind and station (the extension block) and the texts its key code names (0xFFC0 to
// 0xFFC4) after the key operation's fixed blocks, as the later formats store them but without their
// link block of sub-kind 3.
#pragma once
#include "Format410/Records/CKeyButtonFileRecord.h"

namespace ser420
{
class CKeyButtonFileRecord : public ser410::CKeyButtonFileRecord
{
public:
    CKeyButtonFileRecord()
    {
        m_Key.m_StoresKeyTexts = true;
        m_Key.m_StoresLinkBlock = false;
    }
    CKeyButtonFileRecord(const CKeyButtonFileRecord& source) = default;
};
} // namespace ser420
