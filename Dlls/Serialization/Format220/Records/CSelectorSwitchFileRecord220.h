// The format-2.20 selector switch: the 2.00 record with the value and trigger block after its blocks
// (CTrailingTrigger220), whose cross references also count the switch ("CSS"), check the point its
// final block holds at bytes 4 to 7 against the screen, and use each position's address as written,
// one word each.
#pragma once
#include "Format200/Records/CSelectorSwitchFileRecord.h"
#include "Format220/Records/CTrailingTrigger220.h"

namespace ser220
{
class CSelectorSwitchFileRecord220 : public CTrailingTrigger220<ser200::CSelectorSwitchFileRecord>
{
protected:
    void AddKindUses(CCrossRefRegistry& registry) override;
};
} // namespace ser220
