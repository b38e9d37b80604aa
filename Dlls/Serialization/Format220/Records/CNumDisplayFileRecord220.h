// The numeric display of format 2.20: the 2.00 record, whose blocks are the later display's as they
// stand, collecting its references as format 2.30 does: its addresses under the comment, the display
// counted ("CND", and "CIND" with its second address), its far corner checked against the screen and
// its addresses read over the words of their data types.
#pragma once
#include "Format200/Records/CNumDisplayFileRecord.h"

namespace ser220
{
class CNumDisplayFileRecord220 : public ser200::CNumDisplayFileRecord
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        m_ObjectName = m_ObjectComment;
        return ::CNumDisplayFileRecord::AddCrossReferences(unused, registry);
    }
};
} // namespace ser220
