#include "CAddressFormatEvenDecimal.h"

#include "CDevice.h"

uint32_t CAddressFormatEvenDecimal::DecimalValue(uint32_t number)
{
    uint32_t value = 0;
    for (int position = DigitTable::kPositions - 1; position >= 0; --position)
        value = value * 10 + DigitTable::Nibbles(number, position, 1);
    return value;
}

uint32_t CAddressFormatEvenDecimal::DecimalNibbles(uint32_t value)
{
    uint32_t number = 0;
    for (int position = 0; position < DigitTable::kPositions && value != 0; ++position, value /= 10)
        DigitTable::SetNibbles(number, position, 1, value % 10);
    return number;
}

void CAddressFormatEvenDecimal::NextAddress(DeviceAddress& address, const CDevice& device)
{
    uint32_t& number = address.m_AddressNumber;
    if (number < device.FirstAddress())
    {
        number = device.FirstAddress();
        return;
    }
    if (number > device.LastAddress())
    {
        number = device.LastAddress();
        return;
    }
    const uint32_t value = DecimalValue(number);
    if (value % 2 == 1)
        number = DecimalNibbles(value - 1);
    if (m_digits.StepBy(number, device.m_Step) || number > device.LastAddress())
        number = device.LastAddress();
}

void CAddressFormatEvenDecimal::StepForward(DeviceAddress& address, const CDevice& device)
{
    NextAddress(address, device);
}

void CAddressFormatEvenDecimal::PreviousAddress(DeviceAddress& address, const CDevice& device)
{
    uint32_t& number = address.m_AddressNumber;
    if (number < device.FirstAddress())
    {
        number = device.FirstAddress();
        return;
    }
    if (number > device.LastAddress())
    {
        number = device.LastAddress();
        return;
    }
    const uint32_t value = DecimalValue(number);
    if (value % 2 == 1)
        number = DecimalNibbles(value + 1);
    if (m_digits.StepBy(number, -static_cast<int64_t>(device.m_Step)) || number < device.FirstAddress())
        number = device.FirstAddress();
}
