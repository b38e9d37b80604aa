/*
 * Stores, loads and measures the message switch's record, and reports its switch address, level
 * and operation condition to the cross reference and used tag collections. Storing and loading run
 * through the same exchange calls in one order; they differ only in what is brought up to date
 * before a store and what is sized after a read. The message count ties the entries and texts
 * together: a store derives it from the entries, a load sizes both lists by it. GetRecordSize adds
 * up the same blocks, so a block added to one has to be added to the other.
 */
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

using namespace FixedBlockExchange;

// Shared by all objects of the kind, so the numbers run on from object to object until
// ResetObjectNumbers.
int32_t CMessageSwitchFileRecord::s_KindCounter = 0;

namespace
{
// Only the blocks stored whatever the record holds; the library level block depends on the profile
// and is added in GetRecordSize.
constexpr uint32_t kFixedBlocksSize = sizeof(MessageDisplayHead) + sizeof(MessageSwitchCount) +
                                     sizeof(UsedTagEntry) + sizeof(MessageSwitchBody);
} // namespace

CMessageSwitchFileRecord::CMessageSwitchFileRecord()
{
    m_Head.m_Head.m_Code = kKindTag;
}

// Members are copied by name, so a new one has to be added here too, or copies lose it. The copy
// keeps the source's object number until AssignObjectNumber gives it another.
CMessageSwitchFileRecord::CMessageSwitchFileRecord(const CMessageSwitchFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Count(source.m_Count),
      m_SwitchAddress(source.m_SwitchAddress), m_Body(source.m_Body), m_LibraryLevel(source.m_LibraryLevel),
      m_Entries(source.m_Entries), m_Texts(source.m_Texts)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
    m_OperationCondition = source.m_OperationCondition;
    m_OperationConditionSize = source.m_OperationConditionSize;
    m_OperationConditionExpression = source.m_OperationConditionExpression;
    m_OperationConditionText = source.m_OperationConditionText;
    m_OperationExpressionLength = source.m_OperationExpressionLength;
    m_OperationTextLength = source.m_OperationTextLength;
    m_OperationConditionCode.Copy(source.m_OperationConditionCode);
    m_OperationConditionId = source.m_OperationConditionId;
}

uint32_t CMessageSwitchFileRecord::HeadLength() const
{
    return sizeof m_Head + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

// The entries and texts are read as often as the count says; a negative count fails the load before
// anything is read into them.
void CMessageSwitchFileRecord::Serialize(CArchive& ar)
{
    // This order is the stored layout: the operation condition lies between the part header and
    // the kind's head.
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    SerializeKindPart(ar);
}

void CMessageSwitchFileRecord::SerializeKindPart(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    if (storing)
    {
        // The head goes out before the strings its length covers, so the length has to be worked
        // out first.
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
        m_Count.m_Count = static_cast<int16_t>(m_Entries.size());
        // Keeps one text for each entry: with three entries and one text, two empty texts are
        // added; surplus texts are dropped.
        m_Texts.resize(m_Entries.size());
    }
    Exchange(ar, &m_Head, sizeof m_Head);
    if (!storing)
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Count, sizeof m_Count);
    Exchange(ar, &m_SwitchAddress, sizeof m_SwitchAddress);
    Exchange(ar, &m_Body, sizeof m_Body);
    // Nothing in the stream announces this block. Profile and library setting have to be the same
    // on loading as on storing, or what follows is read out of step.
    if (StoresLibraryLevel())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    // On loading, the counts come from the body just read, so the lists cannot be moved ahead of
    // it.
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    if (!storing)
    {
        // Cast to size_t, a count of -1 would become the largest size there is; zero passes and
        // leaves both lists empty.
        if (m_Count.m_Count < 0)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_Entries.assign(static_cast<size_t>(m_Count.m_Count), MessageSwitchEntry());
        m_Texts.assign(static_cast<size_t>(m_Count.m_Count), CString());
    }
    Exchange(ar, m_Entries.data(), m_Entries.size() * sizeof(MessageSwitchEntry));
    for (CString& text : m_Texts)
        ExchangePaddedString(ar, text);
}

uint32_t CMessageSwitchFileRecord::GetRecordSize() const
{
    // One text a message, as Serialize writes them; a message without its text stores an empty one.
    uint32_t texts = 0;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        texts += PaddedSize(i < m_Texts.size() ? m_Texts[i] : CString());
    // The design lists take four bytes for each counted item: counts of 2 and 3 add 20 bytes.
    return CConditionPartFileRecord::GetRecordSize() + StoredOperationConditionSize() + kFixedBlocksSize +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + 4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(MessageSwitchEntry) * m_Entries.size()) + texts +
           (StoresLibraryLevel() ? sizeof(LibraryLevelBlock) : 0);
}

BOOL CMessageSwitchFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ForwardAddress(registry, m_SwitchAddress);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The far corner is inclusive: an anchor at 10 with a width of 20 ends at 29.
    CheckTagRefLimits({m_Anchor[0] + m_Body.m_Width - 1, m_Anchor[1] + m_Body.m_Height - 1}, summary);
    CollectAddressRange(m_SwitchAddress, 1, registry, 1);
    if (m_Body.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Body.m_Level), CString(), m_ObjectName});
    AddOperationConditionCrossRefs(registry);
    AddOperationConditionReference(registry);
    return TRUE;
}

void CMessageSwitchFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_SwitchAddress, usedTags, 1, 1);
    CollectOperationConditionTags(usedTags);
}

// The base takes its own number first; the caller gets the kind's number, read back from the 16
// bit field and so exactly as it will be stored.
int32_t CMessageSwitchFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Head.m_Head.m_Number;
}

void CMessageSwitchFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CMessageSwitchFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, StoredOperationConditionSize());
}

bool CMessageSwitchFileRecord::StoresLibraryLevel() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

// Just one of the two places is written, the same one GetLevelPair reads. The library word takes
// the whole level, the body its low byte: 300 would be kept as 44. Without security levels in the
// profile both stay as they are.
void CMessageSwitchFileRecord::SetLevelPair(int32_t, int32_t level)
{
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel.m_Level = level;
    else
        m_Body.m_Level = static_cast<uint8_t>(level & 0xFF);
}

// The cast is unchecked: the caller has to pass a record derived from PartsRecord.
void CMessageSwitchFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel.m_Level : m_Body.m_Level;
}
