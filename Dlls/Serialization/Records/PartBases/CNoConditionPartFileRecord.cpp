/*
 * Stores the fixed-size opening of parts that carry no condition: a part header, then a reserved
 * address and four bytes. Numbering and index filling build on the shared steps of the part base,
 * so the header must be numbered before it is written or indexed.
 */
#include "Records/PartBases/CNoConditionPartFileRecord.h"

namespace
{
constexpr uint8_t kReservedDeviceNumber = 122;
}

CNoConditionPartFileRecord::CNoConditionPartFileRecord()
{
    m_ReservedTagRef = {kReservedDeviceNumber, 0, 0, 0, 0};
}

CNoConditionPartFileRecord& CNoConditionPartFileRecord::operator=(const CNoConditionPartFileRecord& source)
{
    if (&source != this)
    {
        m_PartHeader = source.m_PartHeader;
        m_ReservedTagRef = source.m_ReservedTagRef;
        m_ReservedBytes = source.m_ReservedBytes;
    }
    return *this;
}

void CNoConditionPartFileRecord::Serialize(CArchive& ar)
{
    SerializePartHeader(ar, m_PartHeader);
    if (ar.IsStoring())
    {
        ar.Write(&m_ReservedTagRef, sizeof m_ReservedTagRef);
        ar.Write(m_ReservedBytes.data(), static_cast<UINT>(m_ReservedBytes.size()));
        return;
    }
    // the reserved blocks keep their fixed values whatever a file holds
    uint8_t skipped[sizeof(UsedTagEntry) + 4];
    // Reading past them still matters, as the kind's own fields follow directly.
    ar.ReadExact(skipped, sizeof skipped);
}

int32_t CNoConditionPartFileRecord::AssignObjectNumber()
{
    NumberPart(m_PartHeader);
    // The full 32-bit family count, which can differ from the 16-bit number in the header.
    return s_FamilyCounter;
}

void CNoConditionPartFileRecord::FillKindIndexEntry(ObjectIndexEntry& entry, uint32_t position,
                                                    uint8_t kindTag, uint16_t kindNumber)
{
    // The kind's block begins right behind this one.
    FillFamilyIndexEntry(entry, m_PartHeader.m_Head, m_Anchor.data(), position, kindTag, kindNumber,
                         position + kFamilyBlockSize);
}
