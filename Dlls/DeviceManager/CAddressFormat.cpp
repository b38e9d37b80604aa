#include "CAddressFormat.h"

#include "CAddressFormatEvenDecimal.h"
#include "CAddressFormatSubRelay.h"
#include "CDevice.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"

std::unique_ptr<CAddressFormat> CAddressFormat::Create(const AddressFormatCode& code, uint32_t digitCount)
{
    switch (code.stepping)
    {
    case FormatStepping::SubRelay:
        return std::make_unique<CAddressFormatSubRelay>(code, digitCount);
    case FormatStepping::EvenDecimal:
        return std::make_unique<CAddressFormatEvenDecimal>(code, digitCount);
    default:
        return std::make_unique<CAddressFormat>(code, digitCount);
    }
}

CAddressFormat::CAddressFormat(const AddressFormatCode& code, uint32_t digitCount)
    : m_code(code), m_digitCount(digitCount)
{
    for (int position = 0; position < DigitTable::kPositions; ++position)
        m_digits.SetMask(position, code.masks[position]);
    for (const FormatGroup& offered : code.groups)
    {
        if (offered.start < 0)
            break;
        if (digitCount >= offered.minimumDigits)
            m_digits.AddGroup({offered.start, offered.length, offered.minimum, offered.maximum});
    }
    m_digits.DisableFrom(digitCount);
}

CAddressFormat::~CAddressFormat() = default;

void CAddressFormat::NextAddress(DeviceAddress& address, const CDevice& device)
{
    SharedNextAddress(address, device);
}

void CAddressFormat::StepForward(DeviceAddress& address, const CDevice& device)
{
    if (m_code.stepping == FormatStepping::ForwardIsNext)
        NextAddress(address, device);
    else
        SharedStepForward(address, device);
}

void CAddressFormat::PreviousAddress(DeviceAddress& address, const CDevice& device)
{
    SharedPreviousAddress(address, device);
}

void CAddressFormat::SharedStepForward(DeviceAddress& address, const CDevice& device) const
{
    m_digits.StepBy(address.m_AddressNumber, device.m_Step);
}

void CAddressFormat::SharedNextAddress(DeviceAddress& address, const CDevice& device) const
{
    if (m_digits.StepBy(address.m_AddressNumber, device.m_Step))
    {
        address.m_AddressNumber = LastAddress(device);
        return;
    }
    PlaceAfterStepUp(address.m_AddressNumber, device);
}

void CAddressFormat::SharedPreviousAddress(DeviceAddress& address, const CDevice& device) const
{
    if (m_digits.StepBy(address.m_AddressNumber, -static_cast<int64_t>(device.m_Step)))
    {
        address.m_AddressNumber = device.FirstAddress();
        return;
    }
    PlaceAfterStepDown(address.m_AddressNumber, device);
}

void CAddressFormat::PlaceAfterStepUp(uint32_t& number, const CDevice& device) const
{
    const int range = device.RangeOf(number);
    if (range >= 0)
    {
        number = AlignUp(number, range, device);
        return;
    }
    if (number < device.m_Ranges[0].m_Start)
    {
        number = device.m_Ranges[0].m_Start;
        return;
    }
    for (int k = 0; k + 1 < CDevice::kRangeCount; ++k)
    {
        if (number > device.m_Ranges[k].m_End && number < device.m_Ranges[k + 1].m_Start)
        {
            number = device.m_Ranges[k + 1].m_Start;
            return;
        }
    }
    if (number > device.LastAddress())
        number = LastAddress(device);
}

void CAddressFormat::PlaceAfterStepDown(uint32_t& number, const CDevice& device) const
{
    const int range = device.RangeOf(number);
    if (range >= 0)
    {
        number = AlignDown(number, range, device);
        return;
    }
    if (number < device.m_Ranges[0].m_Start)
    {
        number = device.m_Ranges[0].m_Start;
        return;
    }
    for (int k = 0; k + 1 < CDevice::kRangeCount; ++k)
    {
        if (number > device.m_Ranges[k].m_End && number < device.m_Ranges[k + 1].m_Start)
        {
            number = LastOnGrid(device.m_Ranges[k].m_End, k, device);
            return;
        }
    }
    if (number > device.LastAddress())
        number = LastOnGrid(device.LastAddress(), CDevice::kRangeCount - 1, device);
}

// The grid of a range: its start and the numbers a whole number of steps above it. With the places of
// the numbers in the counting order (the digit table's ordinals) a grid number is one multiplication
// away; a range or number the table cannot place is walked step by step instead.
bool CAddressFormat::GridAround(uint32_t number, int range, const CDevice& device, uint32_t& below,
                                bool& aboveExists, uint32_t& above) const
{
    uint64_t start = 0;
    uint64_t at = 0;
    if (!m_digits.Ordinal(device.m_Ranges[range].m_Start, start) || !m_digits.Ordinal(number, at) || at < start)
        return false;
    const uint64_t steps = (at - start) / device.m_Step;
    if (!m_digits.FromOrdinal(start + steps * device.m_Step, below))
        return false;
    aboveExists = m_digits.FromOrdinal(start + (steps + 1) * device.m_Step, above) && above > below;
    return true;
}

// Walks from the range's start on the step grid up to the number: the first grid number at or above
// it, or the one below it when the number is less than a step above that (as raw numbers). A range
// that is off the grid would make the walk wrap past the top of the digits; the walk then ends and
// keeps its last value.
uint32_t CAddressFormat::AlignUp(uint32_t number, int range, const CDevice& device) const
{
    if (device.m_Step <= 1)
        return number;
    uint32_t below = 0;
    uint32_t above = 0;
    bool aboveExists = false;
    if (GridAround(number, range, device, below, aboveExists, above))
        return number - below < device.m_Step || !aboveExists ? below : above;
    uint32_t grid = device.m_Ranges[range].m_Start;
    while (number - grid >= device.m_Step)
    {
        uint32_t next = grid;
        if (m_digits.StepBy(next, device.m_Step) || next <= grid)
            break;
        grid = next;
        if (grid >= number)
            break;
    }
    return grid;
}

// The grid of a range starts at its start, as the upward alignment and the range check have it; a range
// end off that grid must not shift the grid of the addresses below it.
uint32_t CAddressFormat::AlignDown(uint32_t number, int range, const CDevice& device) const
{
    return LastOnGrid(number, range, device);
}

// Numbers step in the order of their raw values (a wrap aside), so the walk ends at the first grid
// number above the limit, at a wrap, or at the top of the digits.
uint32_t CAddressFormat::LastOnGrid(uint32_t limit, int range, const CDevice& device) const
{
    if (device.m_Step <= 1)
        return limit;
    uint32_t grid = device.m_Ranges[range].m_Start;
    if (limit <= grid)
        return limit;
    uint32_t below = 0;
    uint32_t above = 0;
    bool aboveExists = false;
    if (GridAround(limit, range, device, below, aboveExists, above))
        return below;
    for (;;)
    {
        uint32_t next = grid;
        if (m_digits.StepBy(next, device.m_Step) || next <= grid || next > limit)
            return grid;
        grid = next;
    }
}

uint32_t CAddressFormat::LastAddress(const CDevice& device) const
{
    const uint32_t highest = device.HighestAddress();
    int range = CDevice::kRangeCount - 1;
    while (range > 0 && device.m_Ranges[range].m_End != highest)
        --range;
    return LastOnGrid(highest, range, device);
}

int CAddressFormat::CheckRange(const DeviceAddress& address, const CDevice& device) const
{
    int result = DM_OUTSIDE_RANGE;
    // Every format keeps to the device's ranges; the even-decimal one then takes even numbers only.
    if (device.RangeOf(address.m_AddressNumber) < 0 || !HoldsAllowedDigits(address))
        result = DM_OUTSIDE_RANGE;
    else if (device.m_FormatNumber == 24)
    {
        if (CAddressFormatEvenDecimal::DecimalValue(address.m_AddressNumber) % 2 == 0)
            result = 1;
    }
    else
    {
        DeviceAddress probe(address);
        SharedPreviousAddress(probe, device);
        SharedNextAddress(probe, device);
        if (probe.m_AddressNumber == address.m_AddressNumber ||
            address.m_AddressNumber == device.m_Ranges[0].m_Start)
            result = 1;
    }
    if (result == 1 && address.m_BitNumber != DeviceAddress::kWholeWord)
    {
        const int limit = (address.m_AddressKind == 2 || address.m_AddressKind == 3) ? 31 : 15;
        if (address.m_BitNumber < 0 || address.m_BitNumber > limit)
            result = DM_BAD_BIT_NUMBER;
    }
    return result;
}

// A device address's number is a digit string: a step back and forth changes only the digits it
// carries through, so a digit no position allows above those (the F of 0x1F4 in decimal digits) would
// pass the round trip. A tag's number is no digit string, and the sub-relay format's digits follow
// the masks its own steps set for the number's region.
bool CAddressFormat::HoldsAllowedDigits(const DeviceAddress& address) const
{
    if (address.m_AddressKind == DM_TEXT_CONTROLLER_TAG || address.m_AddressKind == DM_TEXT_ROC_TAG ||
        m_code.stepping == FormatStepping::SubRelay)
        return true;
    for (int position = 0; position < DigitTable::kPositions; ++position)
    {
        const uint32_t digit = DigitTable::Nibbles(address.m_AddressNumber, position, 1);
        // a disabled position (above the digit count) holds a leading 0
        const uint16_t allowed = m_digits.Mask(position) == 0 ? 1 : m_digits.Mask(position);
        if ((allowed >> digit & 1) == 0)
            return false;
    }
    return true;
}

void CAddressFormat::NextBit(DeviceAddress& address)
{
    if (address.m_BitNumber < 0)
        address.m_BitNumber = 0;
    else if (address.m_BitNumber > 14)
        address.m_BitNumber = 15;
    else
        ++address.m_BitNumber;
}

void CAddressFormat::PreviousBit(DeviceAddress& address)
{
    if (address.m_BitNumber >= 16)
        address.m_BitNumber = 15;
    else if (address.m_BitNumber <= 0)
        address.m_BitNumber = 0;
    else
        --address.m_BitNumber;
}
