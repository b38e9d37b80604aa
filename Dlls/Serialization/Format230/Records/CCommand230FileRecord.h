// The head of a format-2.30 command record over the 2.60 command of its kind: the 12-byte lead block and
// the label block (Format230/Records/LabelBlock230.h) in the condition's place; the bodies after it are
// the 2.60 kinds'. Only read.
#pragma once
#include "Format230/Records/LabelBlock230.h"
#include "Records/PartBases/PartFamilyHeader.h"

namespace ser230
{
template <class Base260> class CCommand230FileRecord : public Base260
{
protected:
    void ReadCommandHead(CArchive& ar) override
    {
        PartFamilyHeader lead;
        ar.ReadExact(&lead, sizeof lead);
        this->m_PartHeader = lead;
        ReadLabelBlock(ar, this->m_Condition, this->GetKindCode(),
                       this->Profile().recordFields.conditionKindsAsStored);
        this->m_Condition.IntoPart(*this);
    }
};
} // namespace ser230
