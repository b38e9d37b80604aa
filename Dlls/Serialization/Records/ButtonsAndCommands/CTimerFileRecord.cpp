/*
 * Converts a timer between the editor's record and its stored form, and reports its addresses,
 * size, number and index entry. The time is either a constant or read from an address; both are
 * stored side by side and m_TimeSource tells which one counts. Serialize and GetRecordSize must
 * cover the same pieces in step, from the part header to the time address. Kind numbers come from
 * a counter shared by all timers, which ResetObjectNumbers sets back to 0.
 */
#include "Records/ButtonsAndCommands/CTimerFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/TimerRecord.h"

using namespace FixedBlockExchange;

int32_t CTimerFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint32_t kTimeFromAddress = 1;

// Drops const because one helper serves both conversions; FromEditorObject only reads through it.
// The cast is unchecked, so the record must be a TimerRecord.
TimerRecord& AsTimer(const ScreenObjectRecord& editorRecord)
{
    return const_cast<TimerRecord&>(static_cast<const TimerRecord&>(editorRecord));
}
} // namespace

CTimerFileRecord::CTimerFileRecord()
{
    m_Kind.m_Head = {0, kKindTag, 0};
    m_TimeAddress = {};
}

// The kind block brings its number along, so a copy shares the source's number until
// AssignObjectNumber runs on it.
CTimerFileRecord::CTimerFileRecord(const CTimerFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Settings(source.m_Settings),
      m_TimeAddress(source.m_TimeAddress)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

void CTimerFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!ar.IsStoring())
    {
        // Only loading clears the texts, so that what is read replaces them; storing still needs
        // their content.
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Settings, sizeof m_Settings);
    Exchange(ar, &m_TimeAddress, sizeof m_TimeAddress);
}

uint32_t CTimerFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + sizeof m_Kind +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + sizeof m_Settings + sizeof m_TimeAddress;
}

void CTimerFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    TimerRecord& timer = AsTimer(editorRecord);
    m_ObjectComment = timer.m_Comment;
    // Has to come after the comment is taken over, since the length includes the padded size of
    // both texts.
    m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Settings.m_SettingA = timer.SettingA();
    m_Settings.m_ConstantTime = timer.ConstantTime();
    // Source and option are stored strictly as 1 or 0: an editor time source of 2 is stored as 0,
    // the constant time.
    m_Settings.m_TimeSource = timer.TimeSource() == kTimeFromAddress ? 1 : 0;
    m_Settings.m_Option = timer.TimerOption() == 1 ? 1 : 0;
    // The address is kept even when the time is constant, so a stored timer does not lose it.
    m_TimeAddress = TagRefFromAddress(timer.TimeAddressHandle());
    DisplayConditionFromEditor(timer.m_Trigger);
}

void CTimerFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    TimerRecord& timer = AsTimer(editorRecord);
    // The end point is not stored but derived: an anchor at 30, 40 gives 50, 60.
    timer.m_EndPoint.x = m_Anchor[0] + kTimerSize;
    timer.m_EndPoint.y = m_Anchor[1] + kTimerSize;
    timer.m_Comment = m_ObjectComment;
    timer.m_TypeCode = kKindCode;
    timer.SettingA() = m_Settings.m_SettingA;
    timer.ConstantTime() = m_Settings.m_ConstantTime;
    // Mirrors the storing side: a stored value other than 1 becomes 0, so the editor gets just
    // these two sources.
    timer.TimeSource() = m_Settings.m_TimeSource == 1 ? kTimeFromAddress : 0;
    timer.TimerOption() = m_Settings.m_Option == 1 ? 1 : 0;
    timer.TimeAddressHandle() = RegisterTagRef(m_TimeAddress);
    DisplayConditionToEditor(timer.m_Trigger);
}

BOOL CTimerFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The limits are checked with the derived lower right corner, the same one ToEditorObject
    // sets.
    CheckTagRefLimits({m_Anchor[0] + kTimerSize, m_Anchor[1] + kTimerSize}, summary);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    // An address that is stored but not in use gets no cross reference, while CollectUsedTagRefs
    // still counts it.
    if (m_Settings.m_TimeSource == 1)
        ForwardAddress(registry, m_TimeAddress);
    return TRUE;
}

void CTimerFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_TimeAddress, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CTimerFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // Cut to the 16 bits of the stored field; the base's own number, taken before, is not the one
    // answered.
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CTimerFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CTimerFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The condition's size is passed because the condition is stored ahead of the kind block.
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetDisplayConditionSize());
}

BOOL CTimerFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return editorConditionType == 1 || editorConditionType == 2 || editorConditionType == 6;
}
