// The record of a key button. m_Choice and m_ChoiceResetMarker keep the destination's values on a
// copy; the spare key word is copied with the rest, so that a saved part keeps it.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "CString.h"
#pragma pack(push, 1)

class KeyButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    KeyButtonRecord();
    KeyButtonRecord(const KeyButtonRecord& source);
    KeyButtonRecord& operator=(const KeyButtonRecord& source) { return KeyButtonRecord::CopyFrom(source); }
    ~KeyButtonRecord() override;

    // operations: every member but the choice and its reset marker, which stay the destination's
    virtual KeyButtonRecord& CopyFrom(const KeyButtonRecord& source);

    // The printed report's names of the key.
    int32_t& KeyCode() { return m_KeyCode; }
    CString& ModifierText() { return m_KeyText; }
    uint32_t& KeyValue() { return m_field3[0]; }
    uint8_t& CharacterSetNumber() { return m_TextKind; }

    // The names the screen files give the key fields, the same as a key command's: the argument, the
    // action code, the text sub-kind and value, the texts A and B (the file keys' two paths, which the
    // General page writes), and the link of sub-kind 3.
    int32_t& KeyArgument() { return reinterpret_cast<int32_t&>(m_field3[0]); }
    uint8_t& KeyTarget() { return m_TextKind; }
    int16_t& KeySubKind() { return reinterpret_cast<int16_t&>(m_KeySettingWord); }
    uint8_t& KeyStation() { return m_KeySettingByte; }
    CString& KeyTextA() { return m_MiddleKeyText; }
    CString& KeyTextB() { return m_SecondKeyText; }
    int32_t& KeyLinkMode() { return reinterpret_cast<int32_t&>(m_SpareKeyWord); }

    // The words the key label dialog edits by its own names, each the member the rest of the system
    // keeps: the keypad's design (held by a keypad's first key), the caption colour of each of the
    // dialog's two states (the button's two label colours), and the key area in dots that the
    // screen-object library lays a keypad's keys out to.
    uint32_t& KeypadDesign() { return m_SpareKeyWord; }
    uint32_t& OffColor3() { return m_ButtonColour; }
    uint32_t& FlangeColor3() { return m_OnStateColour; }
    int32_t& KeyX() { return reinterpret_cast<int32_t&>(m_field4[0]); }
    int32_t& KeyY() { return reinterpret_cast<int32_t&>(m_field4[1]); }
    int32_t& KeyWidth() { return reinterpret_cast<int32_t&>(m_field4[2]); }
    int32_t& KeyHeight() { return reinterpret_cast<int32_t&>(m_field4[3]); }
    uint16_t& KeyLinkNumber() { return m_ShortKeyWords[0]; }
    uint16_t& KeyLinkStation() { return m_ShortKeyWords[1]; }
    CString& KeyLinkText() { return m_LastKeyTexts[0]; }

    // attributes
    int32_t m_KeyCode = -1;
    CString m_KeyText;
    std::array<uint32_t, 2> m_field3 = {};
    std::array<uint32_t, 4> m_field4 = {};
    uint32_t m_KeyFlag = 1;
    uint8_t m_TextKind = 1;
    uint16_t m_KeySettingWord = 0;
    uint8_t m_KeySettingByte = 0;
    CString m_MiddleKeyText;
    CString m_SecondKeyText;
    uint32_t m_SpareKeyWord = 0;
    uint32_t m_Choice = 0; // the two-way key's choice (0 or 1), written when its buttons are clicked
    uint32_t m_field12 = 0;
    // 1: a key operation stored without the two-way choice shown takes key parameter 0; like the
    // choice it is not carried by a copy
    uint32_t m_ChoiceResetMarker = 0;
    std::array<uint16_t, 2> m_ShortKeyWords = {};
    std::array<CString, 2> m_LastKeyTexts;
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte; -1 keeps it
    // the label dialog's two words that tell the screen-object library to refresh a keypad's keys
    uint32_t m_KeyRefreshFlag = 0;
    uint32_t m_DesignChanged = 0;
};

#pragma pack(pop)

static_assert(sizeof(KeyButtonRecord) == 890, "KeyButtonRecord layout");
