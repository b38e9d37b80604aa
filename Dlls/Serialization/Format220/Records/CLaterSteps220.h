// A format-2.20 part whose 2.00 record keeps blocks of its own and which collects its references as
// formats 2.30 and 2.60 do: its 2.00 address uses under the comment, then the later kind's checks and
// address uses (AddLaterReferences) on the 2.00 record's own blocks. The part's comment names it where
// the later steps name a part, as in the missing-address count ("VPN").
#pragma once
#include "CCrossRefRegistry.h"

namespace ser220
{
template <class Record200> class CLaterSteps220 : public Record200
{
public:
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override
    {
        Record200::AddCrossReferences(unused, registry);
        this->m_ObjectName = this->m_ObjectComment;
        AddLaterReferences(registry);
        return TRUE;
    }

protected:
    static constexpr int kReadUse = 1;  // the screen's read addresses ("CRD")
    static constexpr int kWriteUse = 2; // the screen's written addresses ("CWD")

    virtual void AddLaterReferences(CCrossRefRegistry& registry) = 0;
};
} // namespace ser220
