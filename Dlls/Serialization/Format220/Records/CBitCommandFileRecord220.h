// The format-2.20 bit command: the 2.00 record with the trigger block in its header
// (CTriggeredCommand220), whose cross references also use the operated bit's address as written, one
// word.
#pragma once
#include "Format200/Records/CBitCommandFileRecord.h"
#include "Format220/Records/CTriggeredCommand220.h"

namespace ser220
{
class CBitCommandFileRecord220 : public CTriggeredCommand220<ser200::CBitCommandFileRecord>
{
protected:
    void AddHeaderReferences(CCrossRefRegistry& registry) override
    {
        CTriggeredCommand220::AddHeaderReferences(registry);
        constexpr int kWriteUse = 2; // the screen's written addresses ("CWD")
        CollectAddressRange(m_Tail.m_Address, kWriteUse, registry, 1);
    }
};
} // namespace ser220
