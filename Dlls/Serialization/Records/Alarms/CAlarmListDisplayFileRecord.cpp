/*
 * Stores one alarm list display in the project file and reports its size, offsets, numbers,
 * addresses and security number to the rest of the serializer. Loading and saving share one
 * sequence of exchanges in Serialize, and the size and offset methods add up the same blocks by
 * hand, so a change to that sequence has to be made in both. The entry count in the display block
 * and the two counts in the design block govern the runs of alarm words, values and attributes.
 * Object numbers are stateful: a static counter runs across the records of this kind until
 * ResetObjectNumbers sets it back.
 */
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"

#include <algorithm>

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

using namespace FixedBlockExchange;

int32_t CAlarmListDisplayFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint32_t kFixedSize = sizeof(AlarmOffsetBlock) + sizeof(AlarmListDisplayBlock) +
                                sizeof(UsedTagEntry) + sizeof(AlarmListBlock) + sizeof(AlarmDesignBlock);
constexpr uint32_t kTailSizeWithoutSizeCode = 8;
constexpr uint32_t kEntrySize = sizeof(AlarmWordMasks) + sizeof(UsedTagEntry) +
                                CAlarmListDisplayFileRecord::kValuesPerEntry * sizeof(uint16_t);
} // namespace

CAlarmListDisplayFileRecord::CAlarmListDisplayFileRecord()
{
    m_Class.m_Head.m_Code = kKindTag;
}

// Members are listed by hand, so one added to the class must be added here too or the copy starts
// with its default. The kind number in m_Class is copied as well, and both records share it until
// AssignObjectNumber runs on one of them.
CAlarmListDisplayFileRecord::CAlarmListDisplayFileRecord(const CAlarmListDisplayFileRecord& source)
    : CNoConditionPartFileRecord(source), m_Class(source.m_Class), m_Offsets(source.m_Offsets),
      m_Display(source.m_Display), m_NotifyAddress(source.m_NotifyAddress), m_List(source.m_List),
      m_Masks(source.m_Masks), m_EntryAddresses(source.m_EntryAddresses), m_Design(source.m_Design),
      m_Tail(source.m_Tail), m_LibrarySecurity(source.m_LibrarySecurity), m_Values(source.m_Values)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

// The entry count and the design counts come from the blocks just read: a count beyond its table
// fails the load before anything is read into it, and a save never stores more than the tables hold.
void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    // Limited before the base class writes anything, so the count in the stored block and the loop
    // below agree.
    if (ar.IsStoring())
        m_Display.m_EntryCount = StoredTableCount(m_Display.m_EntryCount, kMostEntries);
    CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Class, sizeof m_Class);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Offsets, sizeof m_Offsets);
    Exchange(ar, &m_Display, sizeof m_Display);
    if (!ar.IsStoring() && m_Display.m_EntryCount > kMostEntries)
        AfxThrowArchiveException(CArchiveException::badIndex);
    Exchange(ar, &m_NotifyAddress, sizeof m_NotifyAddress);
    Exchange(ar, &m_List, sizeof m_List);
    // Taken only after the display block has been exchanged, because on loading the count comes
    // from the file. It also sizes the values at the end: 2 words mean 2 x 16 values, 64 bytes.
    const uint32_t entries = m_Display.m_EntryCount;
    for (uint32_t i = 0; i < entries; ++i)
    {
        Exchange(ar, &m_Masks[i], sizeof m_Masks[i]);
        Exchange(ar, &m_EntryAddresses[i], sizeof m_EntryAddresses[i]);
    }
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    ExchangeTail(ar);
    if (StoresLibraryBlock())
        Exchange(ar, &m_LibrarySecurity, sizeof m_LibrarySecurity);
    Exchange(ar, m_Values.data(), entries * kValuesPerEntry * sizeof(uint16_t));
}

// A format whose tail has no size code keeps the one constructed or given.
void CAlarmListDisplayFileRecord::ExchangeTail(CArchive& ar)
{
    if (Profile().recordFields.alarmListSizeCode)
    {
        Exchange(ar, &m_Tail, sizeof m_Tail);
        return;
    }
    // These calls fix the order of the short tail for loading and saving alike, and the size
    // TailSize gives for it has to match them.
    Exchange(ar, &m_Tail.m_Reserved1, sizeof m_Tail.m_Reserved1);
    Exchange(ar, &m_Tail.m_DesignOption1, sizeof m_Tail.m_DesignOption1);
    Exchange(ar, &m_Tail.m_DesignOption2, sizeof m_Tail.m_DesignOption2);
    Exchange(ar, &m_Tail.m_Security, sizeof m_Tail.m_Security);
    Exchange(ar, &m_Tail.m_DesignPointX, sizeof m_Tail.m_DesignPointX);
    Exchange(ar, &m_Tail.m_DesignPointY, sizeof m_Tail.m_DesignPointY);
}

uint32_t CAlarmListDisplayFileRecord::TailSize() const
{
    return Profile().recordFields.alarmListSizeCode ? sizeof m_Tail : kTailSizeWithoutSizeCode;
}

bool CAlarmListDisplayFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

uint32_t CAlarmListDisplayFileRecord::GetRecordSize() const
{
    // Sums what Serialize exchanges with the counts now held. An attribute takes 4 bytes, so
    // design counts of 2 and 1 add 12; the library block is added only where Serialize writes it.
    return kFamilyBlockSize + sizeof m_Class + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           kFixedSize + TailSize() + kEntrySize * m_Display.m_EntryCount +
           4u * (m_Design.m_Count1 + m_Design.m_Count2) + (StoresLibraryBlock() ? sizeof m_LibrarySecurity : 0);
}

uint32_t CAlarmListDisplayFileRecord::LayoutOffset() const
{
    // Only masks and addresses are counted per word, because the sixteen values follow the tail
    // and lie behind both offsets. The header length has to be current, so FromEditorObject sets
    // it first.
    return m_Class.m_Head.m_Length + sizeof m_Offsets + sizeof m_Display + sizeof m_NotifyAddress +
           sizeof m_List + (sizeof(AlarmWordMasks) + sizeof(UsedTagEntry)) * m_Display.m_EntryCount;
}

uint32_t CAlarmListDisplayFileRecord::TailOffset() const
{
    return LayoutOffset() + sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2);
}

BOOL CAlarmListDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AlarmPartSteps::ForwardAddressUse(registry, m_NotifyAddress, m_ObjectName, Series());
    const uint32_t entries = std::min<uint32_t>(m_Display.m_EntryCount, kMostEntries);
    for (uint32_t i = 0; i < entries; ++i)
        AlarmPartSteps::ForwardAddressUse(registry, m_EntryAddresses[i], m_ObjectName, Series());
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.AlarmListCount();
    CheckTagRefLimits({m_Display.m_ListArea[2], m_Display.m_ListArea[3]}, summary);
    if (m_List.m_ListEnabled == 1)
        for (uint32_t i = 0; i < entries; ++i)
            CollectTagRefRange(m_EntryAddresses[i], 1, registry, 1);
    if (m_Tail.m_Security != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Tail.m_Security), CString(), m_ObjectName});
    return TRUE;
}

void CAlarmListDisplayFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const uint32_t entries = std::min<uint32_t>(m_Display.m_EntryCount, kMostEntries);
    for (uint32_t i = 0; i < entries; ++i)
    {
        // Works on a copy: the reserved field is cleared for the set only, and the record keeps
        // the stored value for the next save.
        UsedTagEntry reference = m_EntryAddresses[i];
        reference.m_Reserved = 0;
        AddUsedTagRef(reference, usedTags, 1, 1);
    }
}

int32_t CAlarmListDisplayFileRecord::AssignObjectNumber()
{
    CNoConditionPartFileRecord::AssignObjectNumber();
    // The counter is cut to the 16 bits of the header, and the cut number is what is returned and
    // what FillIndexEntry passes on.
    m_Class.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Class.m_Head.m_Number;
}

void CAlarmListDisplayFileRecord::ResetObjectNumbers()
{
    CNoConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CAlarmListDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Class.m_Head.m_Number);
}

void CAlarmListDisplayFileRecord::SetLevelPair(int32_t, int32_t security)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // The number 300 stays 300 on a library screen, while the single byte of the tail keeps 300 &
    // 0xFF = 44.
    if (KeepsLibraryGroupNumbers())
        m_LibrarySecurity.m_Level = security;
    else
        m_Tail.m_Security = static_cast<uint8_t>(security & 0xFF);
}

void CAlarmListDisplayFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    AlarmPartFields::SecurityNumber(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? static_cast<uint32_t>(m_LibrarySecurity.m_Level) : m_Tail.m_Security;
}
