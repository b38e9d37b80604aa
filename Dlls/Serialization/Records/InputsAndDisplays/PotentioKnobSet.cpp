/*
 * Builds the knob and body blocks of a record from the layout the representation slot reports for
 * a part, and hands the stored design items back in the slot's form. Rectangles are scaled first
 * and measured afterwards, with both corners counted in. The item counts kept in each block drive
 * the list lengths, the block length and the stored size, so they are set before anything that
 * uses them.
 */
#include "Records/InputsAndDisplays/PotentioKnobSet.h"

#include <algorithm>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

void PotentioKnobSet::Serialize(CArchive& ar, bool secondListZeroed)
{
    // The block goes first because, on reading, its counts tell the two lists how many entries
    // follow.
    FixedBlockExchange::Exchange(ar, &m_Block, sizeof m_Block);
    m_List1.Serialize(ar, m_Block.m_Count1);
    m_List2.Serialize(ar, m_Block.m_Count2, secondListZeroed);
    FixedBlockExchange::Exchange(ar, m_Trailer.data(), m_Trailer.size());
}

uint32_t PotentioKnobSet::StoredSize() const
{
    // Each design item takes four bytes: counts of 2 and 3 add 20.
    return sizeof m_Block + m_Trailer.size() + 4 * (m_Block.m_Count1 + m_Block.m_Count2);
}

void PotentioKnobSet::FromEditor(const CPartFileRecord& record, PartsRecord& part,
                                 const std::array<int32_t, 2>& designOffset, UINT rectMessage,
                                 UINT designMessage)
{
    const RECT area = ScaledDesignArea(part, rectMessage);
    // Both edges belong to the area, so left 50 and right 89 give a width of 40.
    m_Block.m_Width = static_cast<uint16_t>(area.right - area.left + 1);
    m_Block.m_Height = static_cast<uint16_t>(area.bottom - area.top + 1);
    // The offset is subtracted after scaling, so it must be in scaled units, like the pair
    // BodyFromEditor returns. With left 50, width 40 and offset 10, the stored rectangle runs from
    // 40 to 79.
    const auto left = static_cast<int16_t>(area.left - designOffset[0]);
    const auto top = static_cast<int16_t>(area.top - designOffset[1]);
    m_Block.m_Rect = {left, top, static_cast<int16_t>(left + m_Block.m_Width - 1),
                      static_cast<int16_t>(top + m_Block.m_Height - 1)};
    m_Block.m_LeftAgain = left;
    m_Block.m_TopAgain = top;
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, designMessage, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&design));
    m_Block.m_Count1 = m_List1.FromItems(
        design.m_FirstItems, record.StoredTableCount(design.m_FirstCount, DesignItemList::kEntries));
    m_Block.m_Count2 = m_List2.FromItems(
        design.m_SecondItems, record.StoredTableCount(design.m_SecondCount, DesignItemList::kEntries));
    m_Block.m_FirstValue = design.m_FirstValue;
    m_Block.m_SecondValue = static_cast<uint8_t>(design.m_SecondValue);
    m_Block.m_Length = static_cast<uint8_t>(kBlockLength + 4 * (m_Block.m_Count1 + m_Block.m_Count2));
}

CByteTripleArrays PotentioKnobSet::Design() const
{
    CByteTripleArrays design;
    design.m_FirstCount = m_Block.m_Count1;
    design.m_SecondCount = m_Block.m_Count2;
    design.m_FirstValue = m_Block.m_FirstValue;
    design.m_SecondValue = m_Block.m_SecondValue;
    m_List1.ToItems(design.m_FirstItems, m_Block.m_Count1);
    m_List2.ToItems(design.m_SecondItems, m_Block.m_Count2);
    return design;
}

namespace
{
RECT Scaled(const int32_t area[4])
{
    // The scaling call takes an x and y pair, so each corner is scaled on its own and sizes follow
    // from the scaled corners.
    std::array<int32_t, 2> topLeft = {area[0], area[1]};
    std::array<int32_t, 2> bottomRight = {area[2], area[3]};
    CPartFileRecord::ScaleWhileConverting(topLeft);
    CPartFileRecord::ScaleWhileConverting(bottomRight);
    return {topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]};
}

// The body's area in the part. A part whose design the installed libraries lack has no layout: the
// body is then the part's own rectangle, so that the part keeps the size it was drawn with.
RECT ScaledBodyArea(PartsRecord& part)
{
    int32_t area[4] = {};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ITEM, reinterpret_cast<WPARAM>(&part),
                   reinterpret_cast<LPARAM>(area)) != 1)
    {
        // Left and top stay at their initial 0 unless the slot wrote them. A part from x 100 to
        // 180 gets right 80, and an end before the start gives 0 instead of a negative size.
        area[2] = std::max<int32_t>(0, part.m_EndPoint.x - part.m_StartPoint.x);
        area[3] = std::max<int32_t>(0, part.m_EndPoint.y - part.m_StartPoint.y);
    }
    return Scaled(area);
}
} // namespace

RECT ScaledDesignArea(PartsRecord& part, UINT message)
{
    int32_t area[4] = {};
    SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(&part), reinterpret_cast<LPARAM>(area));
    return Scaled(area);
}

std::array<int32_t, 2> BodyFromEditor(CPartFileRecord& record, PartsRecord& part, PotentioBodyBlock& body,
                                      DesignItemList& list1, DesignItemList& list2, bool withSecondItems)
{
    constexpr uint32_t kBodyBlockLength = 16; // and four bytes per design item
    const RECT area = ScaledBodyArea(part);
    // The anchor is moved, not set: it must already hold the part's position, and a second call on
    // the same record would shift it again.
    record.m_Anchor[0] += area.left;
    record.m_Anchor[1] += area.top;
    body.m_Width = static_cast<uint16_t>(area.right - area.left + 1);
    body.m_Height = static_cast<uint16_t>(area.bottom - area.top + 1);
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_LAYER_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&design));
    body.m_Count1 = list1.FromItems(design.m_FirstItems,
                                    record.StoredTableCount(design.m_FirstCount, DesignItemList::kEntries));
    const uint8_t secondCount = record.StoredTableCount(design.m_SecondCount, DesignItemList::kEntries);
    // Without second items the count is still stored and still adds to the block length; only the
    // entries are zeroed.
    body.m_Count2 = withSecondItems ? list2.FromItems(design.m_SecondItems, secondCount) : secondCount;
    if (!withSecondItems)
        list2.m_Entries.fill(0);
    body.m_DesignValue = design.m_FirstValue;
    // Counts of 2 and 3 give 16 + 4 * 5 = 36.
    body.m_Length = static_cast<uint8_t>(kBodyBlockLength + 4 * (body.m_Count1 + body.m_Count2));
    return {area.left, area.top};
}
