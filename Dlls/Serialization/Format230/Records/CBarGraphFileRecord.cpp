/*
 * Reads a bar graph into the 2.60 record's members, so the later code finds them in their usual
 * places. The graph block arrives in spans, its bar count then sets how many entries follow, and
 * members with no stored bytes go back to defaults. The size calculation repeats the same layout
 * from the counts that were read.
 */
#include "Format230/Records/CBarGraphFileRecord.h"

#include <cstddef>
#include <cstring>

#include "CArchiveException.h"
#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"

namespace ser230
{
namespace
{
constexpr uint8_t kStoredOptions = 0x1F;
constexpr uint8_t kLimitsFromAddresses = 0x04;
constexpr size_t kColourByte = 8; // of the head
// Count, range, options and two limits make 4 + 24 + 4 + 8 + 8 = 48 bytes, the kGraphBlockSize
// that GetRecordSize adds.
constexpr size_t kCountBytes = 4, kRangeBytes = 24, kOptionBytes = 4, kLimitBytes = 8;
} // namespace

void CBarGraphFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadHeadAndComment(ar, m_Class);
    m_Values = BarGraphValueBlock();
    // The limits lie as in every other format: the second (bit 1) first, then the first (bit 0).
    ReadSpans(ar, m_Values,
               {{offsetof(BarGraphValueBlock, m_BarCount), kCountBytes},
                {offsetof(BarGraphValueBlock, m_Maximum), kRangeBytes},
                {offsetof(BarGraphValueBlock, m_Options), kOptionBytes},
                {offsetof(BarGraphValueBlock, m_UpperLimit), kLimitBytes},
                {offsetof(BarGraphValueBlock, m_LowerLimit), kLimitBytes}});
    // Checked before the entries are read, since this count sets how many bytes go into m_Bars.
    if (m_Values.m_BarCount > kMostBars)
        throw new CArchiveException(CArchiveException::badIndex);
    std::memcpy(&m_Values.m_Colour, reinterpret_cast<const uint8_t*>(&m_Class) + kColourByte, 1);
    m_Values.m_Security = 0;
    // Drops the upper three bits: a stored 0xE6 becomes 0x06, which still has 0x04 set, so both
    // limits are treated as addresses below.
    m_Values.m_Options &= kStoredOptions;
    if (m_Values.m_Options & kLimitsFromAddresses)
    {
        ser260::ClearUnusedBytes(m_Values.m_UpperLimit);
        ser260::ClearUnusedBytes(m_Values.m_LowerLimit);
    }
    ar.ReadExact(&m_Extra, sizeof m_Extra);
    ser260::ClearUnusedBytes(m_Extra.m_Address);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    m_Bars.fill(BarGraphBar());
    ar.ReadExact(m_Bars.data(), static_cast<UINT>(m_Values.m_BarCount * sizeof(BarGraphBar)));
    for (uint8_t i = 0; i < m_Values.m_BarCount; ++i)
        ser260::ClearUnusedBytes(m_Bars[i].m_Address);
    // Reset so that nothing from an earlier read of this object remains.
    m_Scale = BarGraphScaleBlock();
    m_CaptionBlock = BarGraphCaptionBlock();
    m_Caption.Empty();
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Class + PaddedSize(m_ObjectComment) + kGraphBlockSize + sizeof m_Extra +
           sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2) +
           static_cast<uint32_t>(sizeof(BarGraphBar)) * m_Values.m_BarCount;
}
} // namespace ser230
