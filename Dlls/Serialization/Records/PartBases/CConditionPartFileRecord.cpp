/*
 * Copies, numbers and indexes parts that keep their display condition after the part header,
 * leaving most of the work to base-class helpers.
 */
#include "Records/PartBases/CConditionPartFileRecord.h"

CConditionPartFileRecord& CConditionPartFileRecord::operator=(const CConditionPartFileRecord& source)
{
    CPartFileRecord::operator=(source);
    // The base assignment above runs even for self-assignment; only the header copy is skipped.
    if (&source != this)
        m_PartHeader = source.m_PartHeader;
    return *this;
}

BOOL CConditionPartFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    return AddDisplayConditionReference(registry);
}

int32_t CConditionPartFileRecord::AssignObjectNumber()
{
    NumberPart(m_PartHeader);
    return s_FamilyCounter;
}

void CConditionPartFileRecord::FillKindIndexEntry(ObjectIndexEntry& entry, uint32_t position, uint8_t kindTag,
                                                  uint16_t kindNumber, uint32_t leadingConditionSize)
{
    // The condition's size pushes the kind block further back; 0 puts it directly behind the
    // header.
    const uint32_t kindBlock = position + sizeof(PartFamilyHeader) + leadingConditionSize;
    FillFamilyIndexEntry(entry, m_PartHeader.m_Head, m_Anchor.data(), position, kindTag, kindNumber,
                         kindBlock);
}
