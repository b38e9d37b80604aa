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
    // main address; the frame style, block colours, block flag, input kind and character set are the
    // data level's last words.
    uint32_t& FrameStyle() { return m_Scale2LabelColor; }
    uint32_t& BlockColour1() { return m_ScaleFontIndex; }
    uint32_t& BlockColour2() { return m_field19[0]; }
    uint32_t& BlockFlag() { return m_field19[1]; }
    uint32_t& InputKind() { return m_field20; }
    uint8_t& CharacterSetNumber() { return m_ScaleFontPointSize; }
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
    // The input options of the printed report.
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
