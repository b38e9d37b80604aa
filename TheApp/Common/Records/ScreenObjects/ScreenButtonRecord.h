// The record of a screen button: the screen action and the device addresses that a multi button
// taking it over builds its screen-command sub-operation from.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class ScreenButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    ScreenButtonRecord();
    ScreenButtonRecord(const ScreenButtonRecord& source) = default;
    ScreenButtonRecord& operator=(const ScreenButtonRecord& source) = default;
    ~ScreenButtonRecord() override;

    // operations
    virtual ScreenButtonRecord& CopyFrom(const ScreenButtonRecord& source);

    // The printed report's names of the screen operation.
    uint32_t& ScreenOperationKind() { return m_ScreenAction; }
    int32_t ScreenNumber() const { return m_ScreenNumber; }
    int32_t PositionX() const { return static_cast<int16_t>(m_Left); }
    int32_t PositionY() const { return static_cast<int16_t>(m_Top); }
    uint32_t& ScreenNumberAddressHandle() { return m_AddressA; }
    uint32_t& ScreenNumberAddressFlag() { return m_UseAddressA; }
    uint32_t& PositionAddressFlag() { return m_UseAddressesB; }
    uint32_t& XAddressHandle() { return m_AddressB1; }
    uint32_t& YAddressHandle() { return m_AddressB2; }
    uint16_t& TargetScreen() { return m_ScreenNumber; }
    int16_t& PopupX() { return reinterpret_cast<int16_t&>(m_Left); }
    int16_t& PopupY() { return reinterpret_cast<int16_t&>(m_Top); }

    // attributes
    uint32_t m_ScreenAction = 1;
    uint16_t m_ScreenNumber = 1;
    uint16_t m_Left = 0; // signed: the popup's position (kind 2)
    uint16_t m_Top = 0; // signed
    uint32_t m_AddressA = 0;
    uint32_t m_UseAddressA = 0;
    uint32_t m_UseAddressesB = 0;
    uint32_t m_AddressB1 = 0;
    uint32_t m_AddressB2 = 0;
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte; -1 keeps it
};

#pragma pack(pop)

static_assert(sizeof(ScreenButtonRecord) == 836, "ScreenButtonRecord layout");
