/*
 * Converts a design list between byte-triple items and packed 4-byte entries, and moves the
 * entries through the archive. The count is not part of the list: the one FromItems returns has to
 * be kept by the caller and passed to Serialize and ToItems.
 */
#include "Records/PartBases/DesignItemList.h"

#include <algorithm>

#include "CArchiveException.h"

void DesignItemList::Serialize(CArchive& ar, uint8_t count, bool zeroed)
{
    if (count > kEntries)
        AfxThrowArchiveException(CArchiveException::badIndex);
    const UINT size = 4u * count;
    if (ar.IsStoring())
    {
        if (zeroed)
            std::fill(m_Entries.begin(), m_Entries.begin() + count, 0);
        ar.Write(m_Entries.data(), size);
        return;
    }
    // Without this, a shorter list read into a used object would keep entries of the earlier one
    // behind its end.
    m_Entries.fill(0);
    ar.ReadExact(m_Entries.data(), size);
}

uint8_t DesignItemList::FromItems(const ByteTripleArray& items, uint8_t answered)
{
    // With 30 answered and 25 items present, 20 are taken.
    const auto count = static_cast<uint8_t>(std::min<int>({answered, items.GetSize(), kEntries}));
    m_Entries.fill(0);
    PackItems(m_Entries, items, count);
    return count;
}

void DesignItemList::ToItems(ByteTripleArray& items, uint8_t count) const
{
    // UnpackItems does not check its count against the array, so it is capped here.
    UnpackItems(items, m_Entries, std::min<uint8_t>(count, kEntries));
}

void DesignItemList::PackItems(Entries& entries, const ByteTripleArray& items, uint8_t count)
{
    for (int i = 0; i < count; ++i)
    {
        const ByteTriple& item = items[i];
        // Entry byte 2 stays zero: the item (28, 0, 2) becomes 0x0200001C.
        entries[i] = item.m_Bytes[0] | (item.m_Bytes[1] << 8) | (static_cast<uint32_t>(item.m_Bytes[2]) << 24);
    }
}

void DesignItemList::UnpackItems(ByteTripleArray& items, const Entries& entries, uint8_t count)
{
    items.SetSize(count);
    for (int i = 0; i < count; ++i)
    {
        items[i].m_Bytes[0] = static_cast<uint8_t>(entries[i]);
        items[i].m_Bytes[1] = static_cast<uint8_t>(entries[i] >> 8);
        items[i].m_Bytes[2] = static_cast<uint8_t>(entries[i] >> 24);
    }
}
