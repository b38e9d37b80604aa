/*
 * Loads a meter by filling the fields of the 2.60 record in stored order and resetting those 2.30
 * does not store, so the inherited code works on a full record. Storing returns at once and writes
 * nothing. GetRecordSize adds up the same pieces that Serialize reads, so the two must change
 * together.
 */
#include "Format230/Records/CMeterFileRecord.h"

#include <cstddef>

#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser230
{
namespace
{
constexpr size_t kKindBytes = 4, kLimitSize = 4;
constexpr uint32_t kMeterBlockSize = kKindBytes + 2 * kLimitSize;
} // namespace

void ReadMeterValueBlock(CArchive& ar, MeterBody& body)
{
    // The reset comes first because the spans below fill only part of the body; done afterwards it
    // would wipe what was read.
    body = MeterBody();
    ReadSpans(ar, body,
              {{offsetof(MeterBody, m_MeterKind), kKindBytes},
               {offsetof(MeterBody, m_RangeMin), kLimitSize},
               {offsetof(MeterBody, m_RangeMax), kLimitSize}});
}

void CMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadComment(ar);
    ReadMeterValueBlock(ar, m_Body);
    m_Body.m_Level = 0;
    m_LibraryLevel = LibraryLevelBlock();
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    ser260::ClearUnusedBytes(m_ValueAddress);
    ar.ReadExact(&m_TextArea, sizeof m_TextArea);
    ar.ReadExact(&m_Design, sizeof m_Design);
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = 0; // no pictures in 2.30
    // The two counts came in with the design block, so the lists can only be read after it.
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
    // With a 9-byte head and a 5-character comment, 9 + 5 + 1 = 15, so one more zero brings it to
    // 16.
    m_ObjectComment = PaddedText::LoadAt(ar, sizeof m_Head);
}

uint32_t CMeterFileRecord::GetRecordSize() const
{
    // Counts of 2 and 3 add 4 * 5 = 20 bytes of lists.
    return kPartHeadSize + sizeof m_Head + PaddedText::StoredSizeAt(m_ObjectComment, sizeof m_Head) +
           kMeterBlockSize + sizeof m_ValueAddress + sizeof m_TextArea + sizeof m_Design +
           4u * (m_Design.m_CountA + m_Design.m_CountB);
}
} // namespace ser230
