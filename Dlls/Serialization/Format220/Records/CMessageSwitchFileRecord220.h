// The message switch of format 2.20: the 2.00 record, whose references (its address under the comment)
// are the later switch's: its far corner (its style block's size) checked against the screen and its
// address read over one word.
#pragma once
#include "Format200/Records/CMessageSwitchFileRecord.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
class CMessageSwitchFileRecord220 : public ser200::CMessageSwitchFileRecord
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        constexpr int kReadUse = 1; // the screen's read addresses ("CRD")
        ser200::CMessageSwitchFileRecord::AddCrossReferences(unused, registry);
        m_ObjectName = m_ObjectComment; // names the part in the missing-address count
        CheckFarCorner(*this, m_Style.m_Width, m_Style.m_Height, registry);
        CollectAddressRange(m_SwitchAddress, kReadUse, registry, 1);
        return TRUE;
    }
};
} // namespace ser220
