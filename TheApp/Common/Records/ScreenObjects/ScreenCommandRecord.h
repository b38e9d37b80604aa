// The record of the screen command part and of a screen sub-operation: the screen action, its
// device-address handles and three texts.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class ScreenCommandRecord : public PartsRecord
{
public:
    // construction
    ScreenCommandRecord();
    ScreenCommandRecord(const ScreenCommandRecord& source) = default;
    ScreenCommandRecord& operator=(const ScreenCommandRecord& source) = default;
    ~ScreenCommandRecord() override;

    // operations: copies every member, the texts included
    virtual ScreenCommandRecord& CopyFrom(const ScreenCommandRecord& source);

    // The printed report's names of the screen operation.
    uint32_t& ScreenOperationKind() { return m_ScreenAction; }
    int32_t ScreenNumber() const { return static_cast<int16_t>(m_ScreenNumber); }
    int32_t PositionX() const { return static_cast<int16_t>(m_Left); }
    int32_t PositionY() const { return static_cast<int16_t>(m_Top); }
    uint32_t& ScreenNumberAddressHandle() { return m_AddressA; }
    uint32_t& ScreenNumberAddressFlag() { return m_UseAddressA; }
    uint32_t& PositionAddressFlag() { return m_UseAddressesB; }
    uint32_t& XAddressHandle() { return m_AddressB1; }
    uint32_t& YAddressHandle() { return m_AddressB2; }
    uint32_t& OptionFlag() { return ExtendedOptionFlag(); }
    uint16_t& TargetScreen() { return m_ScreenNumber; }
    int16_t& PopupX() { return reinterpret_cast<int16_t&>(m_Left); }
    int16_t& PopupY() { return reinterpret_cast<int16_t&>(m_Top); }

    // attributes
    uint32_t m_ScreenAction = 1; // the screen object treats 2 and 4 apart
    uint16_t m_ScreenNumber = 1;
    uint16_t m_Left = 0; // signed: the popup's position (kind 2)
    uint16_t m_Top = 0; // signed
    int32_t m_SpareWord = -1;
    uint32_t m_AddressA = 0; // AddressHandle, when m_UseAddressA is 1
    uint32_t m_UseAddressA = 0;
    uint32_t m_UseAddressesB = 0; // 1 when m_AddressB1 and m_AddressB2 apply
    uint32_t m_AddressB1 = 0;
    uint32_t m_AddressB2 = 0;
    std::array<CString, 3> m_Texts;
};

#pragma pack(pop)

static_assert(sizeof(ScreenCommandRecord) == 812, "ScreenCommandRecord layout");
