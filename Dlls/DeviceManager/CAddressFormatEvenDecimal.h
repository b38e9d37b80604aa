// The "sDBWE" format: word addresses are even decimal numbers; an odd number is first moved onto the
// even grid, and only the ends of the device's ranges limit the step.
#pragma once
#include "CAddressFormat.h"

class CAddressFormatEvenDecimal : public CAddressFormat
{
public:
    using CAddressFormat::CAddressFormat;

    void NextAddress(DeviceAddress& address, const CDevice& device) override;
    void StepForward(DeviceAddress& address, const CDevice& device) override;
    void PreviousAddress(DeviceAddress& address, const CDevice& device) override;

    // The nibbles read as decimal digits, and back.
    static uint32_t DecimalValue(uint32_t number);
    static uint32_t DecimalNibbles(uint32_t value);
};
