// The address-number format of one device: which digits each nibble position of an address number may
// hold, and how to step, check and limit a number of that device (through its ranges and step). Made
// from the format code of the device's definition line; every format is this class over its table
// entry, "sR9" and "sDBWE" derive to step by their own rules.
#pragma once

#include <cstdint>
#include <memory>

#include "AddressFormatCodes.h"
#include "DigitTable.h"
#include "Records/Devices/DeviceAddress.h"

class CDevice;

static_assert(AddressFormatCode::kPositions == DigitTable::kPositions, "a mask for every nibble position");

class CAddressFormat
{
public:
    // Construction
    // The format of the code with the given digit count; null for an unknown code.
    static std::unique_ptr<CAddressFormat> Create(const AddressFormatCode& code, uint32_t digitCount);
    CAddressFormat(const AddressFormatCode& code, uint32_t digitCount);
    virtual ~CAddressFormat();
    // A new format of the same code and digit count, with the table as first made.
    std::unique_ptr<CAddressFormat> Clone() const { return Create(m_code, m_digitCount); }

    // Attributes
    const AddressFormatCode& Code() const { return m_code; }
    const DigitTable& Digits() const { return m_digits; }

    // Operations: each changes the record's address number (or bit number) in place.
    // 1, DM_OUTSIDE_RANGE (outside every range, off the step grid, or a device address whose number
    // holds a digit its position does not allow) or DM_BAD_BIT_NUMBER.
    int CheckRange(const DeviceAddress& address, const CDevice& device) const;
    virtual void NextAddress(DeviceAddress& address, const CDevice& device);
    virtual void StepForward(DeviceAddress& address, const CDevice& device);
    virtual void PreviousAddress(DeviceAddress& address, const CDevice& device);
    static void NextBit(DeviceAddress& address);
    static void PreviousBit(DeviceAddress& address);
    // The last address a step up reaches, one the range check takes: the highest range end, or below it
    // the last number of that range's step grid.
    uint32_t LastAddress(const CDevice& device) const;

protected:
    void SharedNextAddress(DeviceAddress& address, const CDevice& device) const;
    void SharedPreviousAddress(DeviceAddress& address, const CDevice& device) const;
    void SharedStepForward(DeviceAddress& address, const CDevice& device) const;
    // The placing of a stepped number: aligned in its range, moved over a gap, clamped at the ends.
    void PlaceAfterStepUp(uint32_t& number, const CDevice& device) const;
    void PlaceAfterStepDown(uint32_t& number, const CDevice& device) const;
    uint32_t AlignUp(uint32_t number, int range, const CDevice& device) const;
    uint32_t AlignDown(uint32_t number, int range, const CDevice& device) const;
    // The highest number of the range's step grid (from its start) that is not above the limit.
    uint32_t LastOnGrid(uint32_t limit, int range, const CDevice& device) const;
    // The grid numbers of the range at and above the number's place; false when the digit table cannot
    // place the range's start or the number (they are then walked to).
    bool GridAround(uint32_t number, int range, const CDevice& device, uint32_t& below, bool& aboveExists,
                    uint32_t& above) const;

    DigitTable m_digits;

private:
    bool HoldsAllowedDigits(const DeviceAddress& address) const;

    const AddressFormatCode& m_code;
    uint32_t m_digitCount;
};
