// The state that a screen's frame keeps for one object of its document (frame messages 6069 and
// 6070): a part's popup link. A word that stays 0, the link kind (2 the keypad of an input; a
// screen button's screen kind), the linked screen number, the popup's position and a last word (-1
// for an input's keypad, the address flag for buttons and commands). The core keeps it as a whole.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct ObjectStateRecord
{
    uint32_t m_Reserved = 0; // stays 0
    int32_t m_LinkKind = 0;
    uint16_t m_ScreenNumber = 0;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int32_t m_LastWord = 0;
};

#pragma pack(pop)

static_assert(sizeof(ObjectStateRecord) == 18, "ObjectStateRecord: two words, three half-words and a word");
