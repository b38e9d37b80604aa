// The record of the character input part: a limit, two values, two sizes and three words after
// the data level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class ChrInputRecord : public DataPartsRecord
{
public:
    // construction
    ChrInputRecord();
    ChrInputRecord(const ChrInputRecord& source) = default;
    ChrInputRecord& operator=(const ChrInputRecord& source) = default;
    ~ChrInputRecord() override;

    // operations
    virtual ChrInputRecord& CopyFrom(const ChrInputRecord& source);

    // The printed report's names of the character input's fields. The operation address is the kind's
    // main address; the frame style is a word of the data level's scale block. The block colours and
    // flag are the Format page's two colours and second-colour switch, the input kind the keypad kind,
    // the character set the character font id, the address option the input's own address, option C
    // the extra flag, the block mode and the 3235 and 3236 flags the General page's option flags: the
    // words the pages edit. The keypad row prints the keypad's corner.
    uint32_t& FrameStyle() { return m_Scale2LabelColor; }
    uint32_t& BlockColour1() { return FirstColour(); }
    uint32_t& BlockColour2() { return m_SecondColour; }
    uint32_t& BlockFlag() { return m_SecondColourOff; }
    uint32_t& InputKind() { return m_KeypadKind; }
    uint8_t& CharacterSetNumber() { return CharacterFontId(); }
    uint32_t& AddressOptionFlag() { return OwnAddressUsed(); }
    uint32_t& OptionAddressHandle() { return OwnAddressHandle(); }
    uint32_t& Flag3253() { return ExtraFlag(); }
    int32_t& BlockMode() { return OptionFlagA(); }
    int32_t& Flag3235() { return OptionFlagB(); }
    int32_t& Flag3236() { return OptionFlagC(); }
    int32_t ScreenNumber() const { return static_cast<int16_t>(m_KeypadScreenNumber); }
    int32_t PositionX() const { return static_cast<int16_t>(m_KeypadPositionX); }
    int32_t PositionY() const { return static_cast<int16_t>(m_KeypadPositionY); }
    uint8_t& CharacterCount1() { return m_CharacterCount; }
    uint8_t& CharacterCount2() { return m_DisplayCharacterCount; }
    uint32_t& InputAddressHandle() { return m_CharacterAddress; }
    uint32_t& OperationAddressFlag() { return m_CommonAddressFlag; }

    // attributes
    uint16_t m_KeypadScreenNumber = 1000;
    uint16_t m_KeypadPositionX = 0;
    uint16_t m_KeypadPositionY = 0;
    uint8_t m_CharacterCount = 40;
    uint8_t m_DisplayCharacterCount = 20;
    uint32_t m_CharacterAddress = 0;
    uint32_t m_CommonAddressFlag = 0;
    int32_t m_InputOrder = -1;
    // Words no page edits: the report reads the pages' words instead, and the stored file keeps
    // option 1 and flag B here.
    uint32_t m_AddressOptionFlag = 0;
    uint32_t m_OptionAddressHandle = 0;
    uint32_t m_OptionFlagC = 0;
    uint32_t m_BlockMode = 0;
    uint32_t m_OptionFlagA = 0;
    uint32_t m_OptionFlagB = 0;
    uint32_t m_PositionFlag = 0;
};

#pragma pack(pop)
static_assert(sizeof(ChrInputRecord) == 1094, "ChrInputRecord layout: the data level, the input fields and the report's input options");
