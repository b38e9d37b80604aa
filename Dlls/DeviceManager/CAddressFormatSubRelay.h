// The "sR9" format: octal low digits under a pair of positions with odd digit sets; before each step
// the masks of the upper positions are set for the number's region, and they stay so.
#pragma once
#include "CAddressFormat.h"

class CAddressFormatSubRelay : public CAddressFormat
{
public:
    using CAddressFormat::CAddressFormat;

    void NextAddress(DeviceAddress& address, const CDevice& device) override;
    void PreviousAddress(DeviceAddress& address, const CDevice& device) override;

private:
    void SetUpperMasks(uint16_t third, uint16_t fourth);
    static bool IsRegionBoundary(uint32_t d3, uint32_t d4);
};
