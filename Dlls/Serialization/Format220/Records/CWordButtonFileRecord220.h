// The format-2.20 word button: the 2.00 record with the value after its texts (CButton220), whose cross
// references also count it ("CTS") and check its extent (its width and height from the anchor) against
// the screen.
#pragma once
#include "CCrossRefRegistry.h"
#include "Format200/Records/CWordButtonFileRecord.h"
#include "Format220/Records/CButton220.h"

namespace ser220
{
class CWordButtonFileRecord220 : public CButton220<ser200::CWordButtonFileRecord>
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        const BOOL added = CButton220::AddCrossReferences(unused, registry);
        ObjectListsRecord& summary = registry.m_ScreenSummary;
        ++summary.WordButtonCount();
        CheckTagRefLimits({m_Anchor[0] + m_ButtonHeader.m_Width, m_Anchor[1] + m_ButtonHeader.m_Height}, summary);
        return added;
    }
};
} // namespace ser220
