// The key command of format 4.10 (kind 537): the 12-byte command head, the trigger-condition block,
// then the key operation of the key button with the command's name and comment. These are the bytes
// of the format-4.70 key command up to its key texts, which format 4.10 does not store; the class
// takes over that record's conversions, numbering, index entry, cross references and rows.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"

namespace ser410
{
class CKeyCommandFileRecord : public ::CKeyCommandFileRecord
{
public:
    CKeyCommandFileRecord() { m_Key.m_StoresKeyTexts = false; }
    CKeyCommandFileRecord(const CKeyCommandFileRecord& source) = default;
};
} // namespace ser410
