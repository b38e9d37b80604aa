/*
 * Streams a meter record to and from an archive, measures it, numbers it and reports the addresses
 * and the level it uses. Serialize runs through one fixed order of blocks in both directions, with
 * helpers that branch on ar.IsStoring(), and GetRecordSize must add up the same blocks. The design
 * and zone counts travel ahead of the lists and zones they size. The profile and
 * KeepsLibraryGroupNumbers decide whether the library block is present, so they must give the same
 * answer when a record is measured, stored and loaded.
 */
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

using namespace FixedBlockExchange;

// Shared by the meter records: AssignObjectNumber advances it and ResetObjectNumbers starts it
// again.
int32_t CMeterFileRecord::s_KindCounter = 0;

namespace
{
// The bare 4 is the empty text between the label and gauge blocks. The library block is left out
// because GetRecordSize adds it only when it is stored.
constexpr uint32_t kFixedBlocksSize = sizeof(MeterHead) + sizeof(MeterBody) + sizeof(UsedTagEntry) +
                                     sizeof(MeterTextArea) + sizeof(MeterDesignBlock) + sizeof(MeterScaleBlock) +
                                     sizeof(MeterLabelBlock) + 4 + sizeof(MeterGaugeBlock) + sizeof(MeterZoneHeader);
constexpr uint8_t kDataCodeBits = 0x0F;
} // namespace

// A field added to this class must be added here too, or copies silently lose it.
CMeterFileRecord::CMeterFileRecord(const CMeterFileRecord& source)
    : CNoConditionPartFileRecord(source), m_Head(source.m_Head), m_Body(source.m_Body),
      m_LibraryLevel(source.m_LibraryLevel), m_ValueAddress(source.m_ValueAddress), m_TextArea(source.m_TextArea),
      m_Design(source.m_Design), m_Scale(source.m_Scale), m_Label(source.m_Label), m_Gauge(source.m_Gauge),
      m_ZoneHeader(source.m_ZoneHeader), m_Zones(source.m_Zones)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

uint32_t CMeterFileRecord::NameSize(const CString& name)
{
    const uint32_t length = static_cast<uint32_t>(name.GetLength());
    // Counts the characters, a terminating zero and the padding: "ABC" takes 3 + 4 - 0 = 7 bytes,
    // an empty name 3.
    return length + 4 - (length + 1) % 4;
}

int CMeterFileRecord::ValueWordCount() const
{
    const uint8_t code = m_Body.m_DataType & kDataCodeBits;
    // Codes not listed, 12 among them, count as one word.
    return code == 9 || code == 10 || code == 11 || code == 13 ? 2 : 1;
}

void CMeterFileRecord::ExchangeName(CArchive& ar)
{
    const auto zeros = [](uint32_t length) { return 3 - (length + 1) % 4; };
    if (ar.IsStoring())
    {
        ar.Write(static_cast<LPCSTR>(m_ObjectName), static_cast<UINT>(m_ObjectName.GetLength()));
        const std::array<uint8_t, 4> padding = {};
        // The extra 1 is the terminator, so 1 to 4 zeros follow the characters and the total
        // equals NameSize.
        ar.Write(padding.data(), zeros(static_cast<uint32_t>(m_ObjectName.GetLength())) + 1);
        return;
    }
    m_ObjectName.Empty();
    std::array<uint8_t, 4> padding = {};
    // The comma expression reads a byte before each test, so the terminator is consumed but not
    // added to the name.
    for (uint8_t character = 0; ar.ReadExact(&character, 1), character != 0;)
        m_ObjectName += static_cast<char>(character);
    ar.ReadExact(padding.data(), zeros(static_cast<uint32_t>(m_ObjectName.GetLength())));
}

// The text between the label and gauge blocks is always stored empty; a stored one is stepped over.
void CMeterFileRecord::ExchangeEmptyText(CArchive& ar)
{
    std::array<uint8_t, 4> empty = {};
    if (ar.IsStoring())
    {
        ar.Write(empty.data(), 4);
        return;
    }
    // Starting at 1 forces the first read; the loop ends once the terminator has been taken.
    for (uint8_t character = 1; character != 0;)
        ar.ReadExact(&character, 1);
    ar.ReadExact(empty.data(), 3);
}

void CMeterFileRecord::ExchangeHeadAndTexts(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The length is written with the head, ahead of the name and comment it covers, so it has
        // to be worked out first.
        m_Head.m_Length = StoredBlockLength(sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment));
        m_ZoneHeader.m_Count = StoredTableCount(m_ZoneHeader.m_Count, kMostZones);
    }
    CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangeName(ar);
    if (!ar.IsStoring())
        m_ObjectComment.Empty();
    ExchangePaddedString(ar, m_ObjectComment);
}

void CMeterFileRecord::ExchangeAddressToScale(CArchive& ar)
{
    if (StoresLibraryBlock())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    Exchange(ar, &m_ValueAddress, sizeof m_ValueAddress);
    Exchange(ar, &m_TextArea, sizeof m_TextArea);
    Exchange(ar, &m_Design, sizeof m_Design);
    // On a load these counts have just arrived with the design block, so the lists cannot be
    // exchanged before it.
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
    Exchange(ar, &m_Scale, sizeof m_Scale);
}

// The zone count and the design counts come from the blocks just read: counts beyond their tables
// fail the load before anything is read into them.
void CMeterFileRecord::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    ExchangeHeadAndTexts(ar);
    Exchange(ar, &m_Body, sizeof m_Body);
    ExchangeAddressToScale(ar);
    Exchange(ar, &m_Label, sizeof m_Label);
    ExchangeEmptyText(ar);
    Exchange(ar, &m_Gauge, sizeof m_Gauge);
    Exchange(ar, &m_ZoneHeader, sizeof m_ZoneHeader);
    if (!storing)
    {
        if (m_ZoneHeader.m_Count > kMostZones)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // Clears zones left from an earlier load: only the counted ones are read below, but
        // ZonesToEditor takes four limits whatever the count.
        m_Zones.fill(MeterZone());
    }
    Exchange(ar, m_Zones.data(), m_ZoneHeader.m_Count * sizeof(MeterZone));
}

// Any change to what Serialize writes must be matched here. The lists take 4 bytes an entry, and
// the library block 8 when stored.
uint32_t CMeterFileRecord::GetRecordSize() const
{
    return kFamilyBlockSize + kFixedBlocksSize + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           4u * (m_Design.m_CountA + m_Design.m_CountB) +
           static_cast<uint32_t>(sizeof(MeterZone)) * m_ZoneHeader.m_Count + (StoresLibraryBlock() ? 8 : 0);
}

BOOL CMeterFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ForwardAddress(registry, m_ValueAddress);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_TextArea.m_Area[2], m_TextArea.m_Area[3]}, summary);
    CollectAddressRange(m_ValueAddress, 1, registry, ValueWordCount());
    // Level 0 means no security reference. The test reads the body's level, not the library
    // block's.
    if (m_Body.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Body.m_Level), CString(), m_ObjectName});
    return TRUE;
}

void CMeterFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const uint8_t code = m_Body.m_DataType & kDataCodeBits;
    // This split is not ValueWordCount's: code 0 gives 2 here but 1 there, so the two cannot be
    // swapped.
    AddUsedTagRef(m_ValueAddress, usedTags, 1, code >= 1 && code <= 3 ? 1 : 2);
}

int32_t CMeterFileRecord::AssignObjectNumber()
{
    CNoConditionPartFileRecord::AssignObjectNumber();
    // The base numbering runs first, but its result is dropped: the caller gets the meter's own
    // number, as kept in the 16-bit head field.
    m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Head.m_Number;
}

void CMeterFileRecord::ResetObjectNumbers()
{
    CNoConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CMeterFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Number);
}

bool CMeterFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CMeterFileRecord::SetLevelPair(int32_t, int32_t level)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // One home is written and the other left alone, and GetLevelPair picks by the same test. The
    // body keeps the low byte only, so 300 would become 44.
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel.m_Level = level;
    else
        m_Body.m_Level = static_cast<uint8_t>(level & 0xFF);
}

void CMeterFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel.m_Level : m_Body.m_Level;
}
