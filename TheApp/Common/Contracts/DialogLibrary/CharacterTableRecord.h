// The request of the character table (dialog code 32): the face name goes in, the composed text comes
// out in the same member on IDOK.
#pragma once
#include <cstdint>

#include "CString.h"

struct CharacterTableRecord
{
    int32_t m_field1 = 0;
    CString m_Text; // in: the face name of the table; out: the composed text
};
