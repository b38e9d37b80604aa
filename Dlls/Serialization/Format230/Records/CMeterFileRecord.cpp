#include "Format230/Records/CMeterFileRecord.h"

#include <cstddef>

#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"

namespace ser230
{
namespace
{
constexpr size_t kKindBytes = 4, kLimitSize = 4;
constexpr uint32_t kMeterBlockSize = kKindBytes + 2 * kLimitSize;
} // namespace

void CMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadComment(ar);
    m_Body = MeterBody();
    ReadSpans(ar, m_Body,
               {{offsetof(MeterBody, m_MeterKind), kKindBytes},
                {offsetof(MeterBody, m_RangeMin), kLimitSize},
                {offsetof(MeterBody, m_RangeMax), kLimitSize}});
    m_Body.m_Level = 0;
    m_LibraryLevel = LibraryLevelBlock();
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    ser260::ClearUnusedBytes(m_ValueAddress);
    ar.ReadExact(&m_TextArea, sizeof m_TextArea);
    ar.ReadExact(&m_Design, sizeof m_Design);
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = 0; // no pictures in 2.30
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
    m_Scale = MeterScaleBlock();
    m_Label = MeterLabelBlock();
    m_ZoneHeader = MeterZoneHeader();
    m_ZoneHeader.m_Count = 0; // no ranges
    m_Zones.fill(MeterZone());
}

// The comment's characters up to its zero, then zeros up to a multiple of 4 from the object block's start.
void CMeterFileRecord::ReadComment(CArchive& ar)
{
    m_ObjectComment.Empty();
    uint32_t length = 0;
    for (;;)
    {
        uint8_t character = 0;
        ar.ReadExact(&character, 1);
        if (character == 0)
            break;
        m_ObjectComment += static_cast<char>(character);
        ++length;
    }
    const uint32_t used = static_cast<uint32_t>(sizeof m_Head) + length + 1;
    uint8_t padding[3];
    const uint32_t paddingBytes = (4 - used % 4) % 4;
    ar.ReadExact(padding, paddingBytes);
    m_CommentBytes = length + 1 + paddingBytes;
}

uint32_t CMeterFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Head + m_CommentBytes + kMeterBlockSize + sizeof m_ValueAddress +
           sizeof m_TextArea + sizeof m_Design + 4u * (m_Design.m_CountA + m_Design.m_CountB);
}
} // namespace ser230
