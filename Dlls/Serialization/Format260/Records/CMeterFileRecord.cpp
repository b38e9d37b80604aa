/*
 * Loads a 2.60 meter piece by piece into the members inherited from the 3.30 record, so that the
 * inherited conversion can run on them. Serialize has to run first: the list counts, the range
 * count and the skipped text's length that it leaves behind are what GetRecordSize adds up.
 * Members without a stored counterpart are reset during the load, so they do not depend on what
 * the object held before.
 */
#include "Format260/Records/CMeterFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/MeterRecord.h"

namespace ser260
{
namespace
{
constexpr uint32_t kMeterBlockHead = 24; // the meter block up to its two limits
constexpr uint32_t kLimitSize = 4, kKeptScaleBytes = 24, kRangeSize = 8;
} // namespace

void CMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Body, kMeterBlockHead);
    m_Body.m_Level = 0;
    m_LibraryLevel = LibraryLevelBlock();
    // A stored limit fills four bytes of its array; the zeroing beforehand covers whatever lies
    // past them.
    m_Body.m_RangeMin.fill(0);
    m_Body.m_RangeMax.fill(0);
    ar.ReadExact(m_Body.m_RangeMin.data(), kLimitSize);
    ar.ReadExact(m_Body.m_RangeMax.data(), kLimitSize);
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    ClearUnusedBytes(m_ValueAddress);
    ar.ReadExact(&m_TextArea, sizeof m_TextArea);
    ar.ReadExact(&m_Design, sizeof m_Design);
    m_Design.m_DesignKind1 = m_Design.m_DesignKind2 = 0; // no pictures in 2.60
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
    ar.ReadExact(&m_Scale, sizeof m_Scale);
    ar.ReadExact(m_Label.m_Bytes.data(), kKeptScaleBytes);
    m_TextBytes = SkipText(ar);
    ReadRanges(ar);
}

// The text is not kept: its bytes are counted, so that a stored text does not shift the records after it.
uint32_t CMeterFileRecord::SkipText(CArchive& ar)
{
    // The closing zero is counted too: an empty text gives 1 + 3 = 4, the member's default, and a
    // two-character text gives 3 + 3 = 6.
    uint32_t length = 0;
    for (uint8_t character = 1; character != 0; ++length)
        ar.ReadExact(&character, 1);
    uint8_t after[3];
    ar.ReadExact(after, sizeof after);
    return length + sizeof after;
}

void CMeterFileRecord::ReadRanges(CArchive& ar)
{
    ar.ReadExact(&m_ZoneHeader, sizeof m_ZoneHeader);
    if (m_ZoneHeader.m_Count > kMostZones)
        throw new CArchiveException(CArchiveException::badIndex);
    // Checked above, the count cannot index past the table; the fill leaves defaults in the
    // entries after it.
    m_Zones.fill(MeterZone());
    for (uint32_t i = 0; i < m_ZoneHeader.m_Count; ++i)
        ar.ReadExact(&m_Zones[i], kRangeSize);
}

uint32_t CMeterFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + kMeterBlockHead + 2 * kLimitSize +
           sizeof m_ValueAddress + sizeof m_TextArea + sizeof m_Design +
           4u * (m_Design.m_CountA + m_Design.m_CountB) + sizeof m_Scale + kKeptScaleBytes + m_TextBytes +
           sizeof m_ZoneHeader + kRangeSize * m_ZoneHeader.m_Count;
}

void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The qualified call is not virtual, so it runs the 3.30 conversion instead of coming back
    // here.
    PartToEditor260(static_cast<MeterRecord&>(editorRecord),
                    [this](MeterRecord& meter) { ser330::CMeterFileRecord::ToEditorObject(meter); });
}
} // namespace ser260
