// The potentiometer of format 2.20: the 2.00 record with the value and trigger block after its blocks
// (CTrailingTrigger220), whose cross references also count the part in the screen's potentiometers
// ("CPM"), check the point the 8-byte block after its address holds (its bytes 4 to 7) against the
// screen, and read and write its address over the words of its value's data type.
#pragma once
#include "Format200/Records/CPotentioMeterFileRecord.h"
#include "Format220/Records/CTrailingTrigger220.h"

namespace ser220
{
class CPotentioMeterFileRecord220 : public CTrailingTrigger220<ser200::CPotentioMeterFileRecord>
{
public:
    // The point the block after the address holds: two signed 16-bit values at its bytes 4 to 7.
    std::array<int32_t, 2> ExtentPoint() const;

protected:
    void AddKindUses(CCrossRefRegistry& registry) override;
};
} // namespace ser220
