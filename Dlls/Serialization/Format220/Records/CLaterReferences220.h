// A format-2.20 part whose 2.00 record (Record200) reads the later record's blocks into their places
// (the numeric display, the bar graph, the pie chart, the meter) and which collects its references as formats 2.30
// and 2.60 do: the later record's steps (Later), its addresses under the comment as the 2.00 steps name
// them. For the numeric display that counts it ("CND", and "CIND" with its second address); for each it
// checks the far corner (the meter's text area's) against the screen and reads the addresses over the
// words of their data types.
#pragma once
#include "CCrossRefRegistry.h"

namespace ser220
{
template <class Record200, class Later> class CLaterReferences220 : public Record200
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        this->m_ObjectName = this->m_ObjectComment;
        return Later::AddCrossReferences(unused, registry);
    }
};
} // namespace ser220
