// The request of the character table (dialog code 32): the face name goes in, the composed text comes
// out in m_Text on IDOK. A caller that keeps the two apart names the face in m_FaceName; while that is
// empty, m_Text carries the face in.
#pragma once
#include <cstdint>

#include "CString.h"

struct CharacterTableRecord
{
    int32_t m_field1 = 0;
    CString m_Text; // in: the face name of the table unless m_FaceName names it; out: the composed text
    CString m_FaceName;
};
