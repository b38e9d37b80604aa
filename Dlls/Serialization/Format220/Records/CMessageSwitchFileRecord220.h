// The message switch of format 2.20: the 2.00 record, whose references (its address under the comment)
// are the later switch's: its far corner (its style block's size) checked against the screen and its
// address read over one word.
#pragma once
#include "Format200/Records/CMessageSwitchFileRecord.h"
#include "Format220/Records/CLaterSteps220.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
class CMessageSwitchFileRecord220 : public CLaterSteps220<ser200::CMessageSwitchFileRecord>
{
protected:
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        CheckFarCorner(*this, m_Style.m_Width, m_Style.m_Height, registry);
        CollectAddressRange(m_SwitchAddress, kReadUse, registry, 1);
    }
};
} // namespace ser220
