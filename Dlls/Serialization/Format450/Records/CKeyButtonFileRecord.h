// The key button of format 4.50 (kind 504): the 4.70 key button without the key texts, their sizes
// and the link block of the text keys 0xFFC0 to 0xFFC4: the key operation ends with its action block,
// so the record is its button part, both padded texts and 32 bytes. A load gives the editor the key's
// code, argument and action alone.
#pragma once
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"

namespace ser450
{
class CKeyButtonFileRecord : public ::CKeyButtonFileRecord
{
public:
    CKeyButtonFileRecord() { m_Key.m_StoresKeyTexts = false; }
    CKeyButtonFileRecord(const CKeyButtonFileRecord& source) = default;
};
} // namespace ser450
