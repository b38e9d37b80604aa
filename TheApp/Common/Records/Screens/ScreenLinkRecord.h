// The popup link of one part, as the screen frames keep it: a word that stays 0, the link kind
// (2 the keypad of an input; a screen button's screen kind), the linked screen number, the popup's
// position and a last word (-1 for an input's keypad, the address flag for buttons and commands).
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct ScreenLinkRecord
{
    uint32_t m_field1 = 0;
    int32_t m_LinkKind = 0;
    uint16_t m_ScreenNumber = 0;
    int16_t m_Left = 0;
    int16_t m_Top = 0;
    int32_t m_LastWord = 0;
};

#pragma pack(pop)

static_assert(sizeof(ScreenLinkRecord) == 18, "ScreenLinkRecord: the 18 bytes of its fields");
