/*
 * Puts the extended head in front of the inherited kind part.
 */
#include "Format270/Records/CMessageDisplayFileRecord.h"

#include "Format410/Records/TextPartSteps.h"

namespace ser270
{
void CMessageDisplayFileRecord::Serialize(CArchive& ar)
{
    ser410::TextPartSteps::ExchangeExtendedHead(ar, m_PartHeader);
    SerializeKindPart(ar);
}

uint32_t CMessageDisplayFileRecord::GetRecordSize() const
{
    // The same swap as in Serialize: the display condition leaves the size and the head's tail
    // enters it, so both must change together.
    return ser410::CMessageDisplayFileRecord::GetRecordSize() - StoredDisplayConditionSize() +
           ser410::TextPartSteps::kExtendedHeadTail;
}

void CMessageDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, ser410::TextPartSteps::kExtendedHeadTail);
}
} // namespace ser270
