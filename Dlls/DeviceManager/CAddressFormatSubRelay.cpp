#include "CAddressFormatSubRelay.h"

#include "CDevice.h"

namespace
{
constexpr uint16_t Only(int value)
{
    return static_cast<uint16_t>(1u << value);
}
constexpr uint16_t kDecimal = 0x03FF;
constexpr int kE = 14;
} // namespace

void CAddressFormatSubRelay::SetUpperMasks(uint16_t third, uint16_t fourth)
{
    m_digits.SetMask(3, third);
    m_digits.SetMask(4, fourth);
}

bool CAddressFormatSubRelay::IsRegionBoundary(uint32_t d3, uint32_t d4)
{
    return (d4 == kE && (d3 == 0 || d3 == 1)) || (d4 <= 9 && d3 == 9);
}

void CAddressFormatSubRelay::NextAddress(DeviceAddress& address, const CDevice& device)
{
    uint32_t& number = address.m_AddressNumber;
    const uint32_t low3 = DigitTable::Nibbles(number, 0, 3);
    const uint32_t low5 = DigitTable::Nibbles(number, 0, 5);
    if (low3 == 0x777)
    {
        for (int position = 4; position < DigitTable::kPositions; ++position)
            m_digits.SetMask(position, kDecimal);
        m_digits.SetMask(3, Only(9));
        if (low5 == 0xE1777)
            SetUpperMasks(Only(0), Only(0));
        else if (low5 == 0xE0777)
            SetUpperMasks(Only(0) | Only(1), Only(kE));
        else if (low5 == 0x99777)
            SetUpperMasks(Only(0), Only(kE));
        else if (low5 == 0x00777)
            SetUpperMasks(Only(9), kDecimal);
    }
    if (m_digits.StepBy(number, device.m_Step))
    {
        number = device.LastAddress();
        return;
    }
    const uint32_t d3 = DigitTable::Nibbles(number, 3, 1);
    const uint32_t d4 = DigitTable::Nibbles(number, 4, 1);
    if (!IsRegionBoundary(d3, d4))
    {
        if (d3 == 1 || (d4 >= 1 && d4 <= 9))
            DigitTable::SetNibbles(number, 3, 1, 9);
        if (d3 == 9 && d4 == kE)
        {
            DigitTable::SetNibbles(number, 3, 1, 9);
            DigitTable::SetNibbles(number, 4, 1, 0);
            DigitTable::SetNibbles(number, 5, 1, DigitTable::Nibbles(number, 5, 1) + 1);
        }
    }
    PlaceAfterStepUp(number, device);
}

void CAddressFormatSubRelay::PreviousAddress(DeviceAddress& address, const CDevice& device)
{
    uint32_t& number = address.m_AddressNumber;
    const uint32_t low3 = DigitTable::Nibbles(number, 0, 3);
    const uint32_t low5 = DigitTable::Nibbles(number, 0, 5);
    if (low3 == 0)
    {
        for (int position = 4; position < DigitTable::kPositions; ++position)
            m_digits.SetMask(position, kDecimal);
        m_digits.SetMask(3, Only(9));
        if (low5 == 0xE1000)
            SetUpperMasks(Only(0), Only(kE));
        else if (low5 == 0xE0000)
            SetUpperMasks(Only(9), Only(9));
        else if (low5 == 0x09000)
            SetUpperMasks(Only(0), Only(0));
        else if (low5 == 0)
            SetUpperMasks(Only(1), Only(kE));
    }
    if (m_digits.StepBy(number, -static_cast<int64_t>(device.m_Step)))
    {
        number = device.FirstAddress();
        return;
    }
    const uint32_t d3 = DigitTable::Nibbles(number, 3, 1);
    const uint32_t d4 = DigitTable::Nibbles(number, 4, 1);
    if (IsRegionBoundary(d3, d4))
    {
        PlaceAfterStepDown(number, device);
        return;
    }
    if (d3 == 1 && d4 >= 1 && d4 <= 9)
        DigitTable::SetNibbles(number, 4, 1, d4 - 1);
    if (d4 >= 1 && d4 <= 9)
        DigitTable::SetNibbles(number, 3, 1, 9);
    if (d3 == 9 && d4 == 0)
    {
        DigitTable::SetNibbles(number, 3, 1, 9);
        DigitTable::SetNibbles(number, 4, 1, 0);
        DigitTable::SetNibbles(number, 5, 1, DigitTable::Nibbles(number, 5, 1) + 1);
    }
}
