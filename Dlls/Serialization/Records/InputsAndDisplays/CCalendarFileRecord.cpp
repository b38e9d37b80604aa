/*
 * Reads and writes the calendar's stored record, reports the addresses it uses and gives it its
 * object number. Serialize runs through the parts in stored order for both directions, with
 * overridable steps for the head, display and level parts, and GetRecordSize adds up the same
 * parts, so the two must change together. The component fields hold addresses only while
 * FromAddresses is true, which both address collectors test before they walk them. The object
 * number comes from a counter shared by the calendar records.
 */
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"

#include <cstring>

#include "CArchive.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

using namespace FixedBlockExchange;

int32_t CCalendarFileRecord::s_KindCounter = 0;

namespace
{
// The blocks of constant size that are stored on library and other screens alike; the UsedTagEntry
// is the clock address. The library level is left out because it is stored only under a condition.
constexpr uint32_t kFixedBlocksSize = sizeof(CalendarHead) + sizeof(CalendarDisplayBlock) + sizeof(UsedTagEntry) +
                                     sizeof(PartFieldBlock) + sizeof(CalendarSecurityBlock);
constexpr uint8_t kNoDesignMode = 2;
constexpr int kWrittenAddress = 2;
// The project check's order of the component addresses: month, year, hour, day, weekday, minute, second.
constexpr int kCheckedSlots[] = {0, 1, 2, 3, 6, 5, 4};
constexpr int kStoredSlots[] = {0, 1, 2, 3, 4, 5, 6};
} // namespace

// The object number comes along with m_Head and the shared counter does not move, so a copy has
// its source's number until AssignObjectNumber runs on it.
CCalendarFileRecord::CCalendarFileRecord(const CCalendarFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Display(source.m_Display),
      m_ClockAddress(source.m_ClockAddress), m_Design(source.m_Design), m_Security(source.m_Security),
      m_LibraryLevel(source.m_LibraryLevel)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_LeadText = source.m_LeadText;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

uint32_t CCalendarFileRecord::TextAreaSize(const CString& name, const CString& leadText)
{
    return PaddedText::JointStoredSize(leadText, name);
}

uint32_t CCalendarFileRecord::HeadLength() const
{
    return sizeof m_Head + TextAreaSize(m_ObjectName, m_LeadText) + PaddedSize(m_ObjectComment);
}

// The leading text and the name, each up to its zero, then the padding that both lengths give.
void CCalendarFileRecord::ExchangeTextArea(CArchive& ar)
{
    if (ar.IsStoring())
        PaddedText::StoreJoint(ar, m_LeadText, m_ObjectName);
    else
        PaddedText::LoadJoint(ar, m_LeadText, m_ObjectName);
}

void CCalendarFileRecord::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    // The length is part of the head, so it must be worked out from the present texts before the
    // head is written.
    if (storing)
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    SerializeHead(ar);
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangeTextArea(ar);
    if (!storing)
        m_ObjectComment.Empty();
    ExchangePaddedString(ar, m_ObjectComment);
    ExchangeDisplay(ar);
    Exchange(ar, &m_ClockAddress, sizeof m_ClockAddress);
    Exchange(ar, &m_Design, sizeof m_Design);
    // The design block has to be exchanged before this, because on loading its two counts tell how
    // many list entries follow.
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
    ExchangeLevels(ar);
}

void CCalendarFileRecord::SerializeHead(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
}

void CCalendarFileRecord::ExchangeDisplay(CArchive& ar)
{
    Exchange(ar, &m_Display, sizeof m_Display);
}

void CCalendarFileRecord::ExchangeLevels(CArchive& ar)
{
    Exchange(ar, &m_Security, sizeof m_Security);
    // GetRecordSize tests the same condition; if the two differed, the size would not match the
    // bytes written.
    if (KeepsLibraryGroupNumbers())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
}

uint32_t CCalendarFileRecord::GetRecordSize() const
{
    // Each design list entry takes 4 bytes, so counts of 2 and 3 add 20.
    return sizeof(PartFamilyHeader) + StoredDisplayConditionSize() + kFixedBlocksSize +
           TextAreaSize(m_ObjectName, m_LeadText) + PaddedSize(m_ObjectComment) +
           4u * (m_Design.m_CountB + m_Design.m_CountA) + (KeepsLibraryGroupNumbers() ? sizeof m_LibraryLevel : 0);
}

// Visits the addresses slot by slot, the second setting's directly after the first's for the same
// component. A slot is skipped if it has no component row or its use bit is clear. The fields may
// hold constants instead of addresses, so the caller must check FromAddresses first.
template <class Visit> void CCalendarFileRecord::ForEachComponentAddress(const int (&slots)[7], Visit visit) const
{
    for (const int slot : slots)
    {
        const CalendarComponentRow* row = CalendarComponentInSlot(slot);
        if (row == nullptr || (m_Display.m_UseBits & row->useBit) == 0)
            continue;
        visit(AsAddress(m_Display.m_First[slot]));
        if (UsesSecondSet())
            visit(AsAddress(m_Display.m_Second[slot]));
    }
}

BOOL CCalendarFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ForwardAddress(registry, m_ClockAddress);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    const bool noDesign = m_Display.m_DisplayMode == kNoDesignMode;
    if (noDesign && FromAddresses())
    {
        ForEachComponentAddress(kCheckedSlots, [&](const UsedTagEntry& address) { ForwardAddress(registry, address); });
        // The point passed is the lower right pixel, inside the calendar: anchor 100 and width 40
        // give 139.
        CheckTagRefLimits({m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1}, summary);
    }
    // With a design shown, the clock address is only forwarded and the address ranges are not
    // collected.
    if (noDesign)
    {
        CollectAddressRange(m_ClockAddress, kWrittenAddress, registry, 1);
        if (FromAddresses())
            ForEachComponentAddress(kCheckedSlots, [&](const UsedTagEntry& address)
                                    { CollectAddressRange(address, kWrittenAddress, registry, 1); });
    }
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    // Level 0 forwards no security reference.
    if (m_Security.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Security.m_Level), CString(), m_ObjectName});
    return TRUE;
}

void CCalendarFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_ClockAddress, usedTags, 0, 1);
    // The display mode is not tested here, unlike in AddCrossReferences.
    if (FromAddresses())
        ForEachComponentAddress(kStoredSlots, [&](const UsedTagEntry& address) { AddUsedTagRef(address, usedTags, 1, 1); });
    CollectDisplayConditionTags(usedTags);
}

int32_t CCalendarFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The record keeps the low 16 bits of the count, while the caller gets the whole counter.
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return s_KindCounter;
}

void CCalendarFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CCalendarFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, GetDisplayConditionSize());
}

void CCalendarFileRecord::SetLevelPair(int32_t, int32_t level)
{
    // Outside a library screen only the low byte is kept: level 300 is stored as 44. GetLevelPair
    // makes the same choice of field, so a level is read from where it was set.
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel.m_Level = level;
    else
        m_Security.m_Level = static_cast<uint8_t>(level & 0xFF);
}

void CCalendarFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel.m_Level : m_Security.m_Level;
}
