// The trend chart of format 2.20: the 2.00 record, whose references (its single address, then the first,
// third and second under the comment) are the later chart's: its far corner (its size block's) checked
// against the screen; a chart of the single address (mode 2) counted ("CTD") and that address written
// over one word; any other with its three addresses switched on by the range block reads each over one
// word.
#pragma once
#include "Format200/Records/CTrendChartFileRecord.h"
#include "Format220/Records/CLaterSteps220.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
class CTrendChartFileRecord220 : public CLaterSteps220<ser200::CTrendChartFileRecord>
{
protected:
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        CheckFarCorner(*this, m_Design.m_Width, m_Design.m_Height, registry);
        if (m_Settings.m_Mode == kSingleAddressMode)
        {
            ++registry.m_ScreenSummary.TrendChartCount();
            CollectAddressRange(m_SourceAddress, kWriteUse, registry, 1);
        }
        else if (m_Range200.m_ThreeAddresses == 1)
            for (const UsedTagEntry& address : m_ChannelAddresses)
                CollectAddressRange(address, kReadUse, registry, 1);
    }
};
} // namespace ser220
