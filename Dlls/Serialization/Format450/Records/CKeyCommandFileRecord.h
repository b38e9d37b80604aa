// The key command of format 4.50 (kind 537): the 4.70 key command without the key texts, their sizes
// and the link block of the text keys: the key operation ends with its action block.
#pragma once
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"

namespace ser450
{
class CKeyCommandFileRecord : public ::CKeyCommandFileRecord
{
public:
    CKeyCommandFileRecord() { m_Key.m_StoresKeyTexts = false; }
    CKeyCommandFileRecord(const CKeyCommandFileRecord& source) = default;
};
} // namespace ser450
