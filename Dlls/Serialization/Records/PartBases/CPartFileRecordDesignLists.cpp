// The two design lists of a part: twenty 4-byte entries each, of which a record stores as many as
// its count bytes say, exchanged with the representation manager as three-byte items.
#include <algorithm>

#include "CArchiveException.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/DesignItemList.h"
#include "Records/Values/CByteTripleArrays.h"

namespace
{
// The smallest of the answered count, the items present and the twenty entries a list can hold: 5
// answered with 3 items gives 3, 25 answered with 22 items gives 20. The result therefore fits the
// uint8_t and never indexes past either side.
uint8_t TakenCount(uint8_t answered, const ByteTripleArray& items)
{
    return static_cast<uint8_t>(
        std::min<int>({answered, items.GetSize(), CPartFileRecord::kDesignListEntries}));
}

void FillEntries(std::array<uint32_t, CPartFileRecord::kDesignListEntries>& list,
                 const ByteTripleArray& items, uint8_t count)
{
    DesignItemList::PackItems(list, items, count);
}

void FillItems(ByteTripleArray& items, const std::array<uint32_t, CPartFileRecord::kDesignListEntries>& list,
               uint8_t count)
{
    DesignItemList::UnpackItems(items, list, count);
}
} // namespace

// The counts are not in this stream section, so a loading caller must know them beforehand. List B
// comes before list A in both directions; with counts 3 and 1 the section is 12 bytes and then 4.
void CPartFileRecord::SerializeDesignLists(CArchive& ar, uint8_t countB, uint8_t countA)
{
    // Checked before a byte is moved, as a larger count would run past the twenty entries of the
    // array.
    if (countA > kDesignListEntries || countB > kDesignListEntries)
        AfxThrowArchiveException(CArchiveException::badIndex);
    const UINT sizeB = 4u * countB;
    const UINT sizeA = 4u * countA;
    if (ar.IsStoring())
    {
        ar.Write(m_DesignListB.data(), sizeB);
        ar.Write(m_DesignListA.data(), sizeA);
        return;
    }
    // Clearing first leaves the entries beyond the stored count at 0 instead of keeping those of
    // an earlier load.
    m_DesignListB.fill(0);
    m_DesignListA.fill(0);
    ar.ReadExact(m_DesignListB.data(), sizeB);
    ar.ReadExact(m_DesignListA.data(), sizeA);
}

// The first items fill list B and the second items list A. Both counts are results: the caller has
// to keep them with the record, since SerializeDesignLists and DesignAttributesFromLists need them
// to know how many entries are valid.
void CPartFileRecord::DesignListsFromAttributes(const CByteTripleArrays& design, uint8_t& countB,
                                                uint8_t& countA)
{
    countB = TakenCount(design.m_FirstCount, design.m_FirstItems);
    countA = TakenCount(design.m_SecondCount, design.m_SecondItems);
    m_DesignListB.fill(0);
    m_DesignListA.fill(0);
    FillEntries(m_DesignListB, design.m_FirstItems, countB);
    FillEntries(m_DesignListA, design.m_SecondItems, countA);
}

// The reverse of DesignListsFromAttributes, with the design number added as the first value. A
// count above twenty is cut to twenty here, whereas SerializeDesignLists throws for it.
CByteTripleArrays CPartFileRecord::DesignAttributesFromLists(uint8_t countB, uint8_t countA,
                                                             uint16_t designNumber) const
{
    CByteTripleArrays design;
    design.m_FirstCount = std::min<uint8_t>(countB, kDesignListEntries);
    design.m_SecondCount = std::min<uint8_t>(countA, kDesignListEntries);
    design.m_FirstValue = designNumber;
    FillItems(design.m_FirstItems, m_DesignListB, design.m_FirstCount);
    FillItems(design.m_SecondItems, m_DesignListA, design.m_SecondCount);
    return design;
}
