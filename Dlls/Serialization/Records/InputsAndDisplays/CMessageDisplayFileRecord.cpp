#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"

#include <algorithm>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

using namespace FixedBlockExchange;

int32_t CMessageDisplayFileRecord::s_KindCounter = 0;

namespace
{
constexpr uint32_t kFixedBlocksSize = sizeof(MessageDisplayHead) + sizeof(MessageDisplayBody) +
                                     sizeof(MessageDisplayTail) + 2 * sizeof(UsedTagEntry);
constexpr uint8_t kSecondControlBit = 0x01, kFirstControlBits = 0x06;
} // namespace

CMessageDisplayFileRecord::CMessageDisplayFileRecord(const CMessageDisplayFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Body(source.m_Body), m_Slots(source.m_Slots),
      m_Tail(source.m_Tail), m_ControlAddress1(source.m_ControlAddress1),
      m_ControlAddress2(source.m_ControlAddress2), m_LibraryLevel(source.m_LibraryLevel),
      m_MessageText(source.m_MessageText), m_TextPieces(source.m_TextPieces)
{
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
    m_DisplayCondition = source.m_DisplayCondition;
    m_DisplayConditionSize = source.m_DisplayConditionSize;
    m_DisplayConditionExpression = source.m_DisplayConditionExpression;
    m_DisplayConditionText = source.m_DisplayConditionText;
    m_DisplayExpressionLength = source.m_DisplayExpressionLength;
    m_DisplayTextLength = source.m_DisplayTextLength;
    m_DisplayConditionCode.Copy(source.m_DisplayConditionCode);
    m_DisplayConditionId = source.m_DisplayConditionId;
}

uint32_t CMessageDisplayFileRecord::HeadLength() const
{
    return sizeof m_Head + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

// The counts come from the body just read; a slot count beyond the table fails the load before any
// slot is read, and so does a design count beyond its list.
void CMessageDisplayFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    SerializeKindPart(ar);
}

void CMessageDisplayFileRecord::SerializeKindPart(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    if (storing)
    {
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
        m_Body.m_ValueCount = StoredTableCount(m_Body.m_ValueCount, kMostEmbeddedValues);
    }
    Exchange(ar, &m_Head, sizeof m_Head);
    if (!storing)
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
        m_MessageText.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Body, sizeof m_Body);
    if (StoresLibraryLevel())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    if (!storing)
    {
        if (m_Body.m_ValueCount > kMostEmbeddedValues)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_Slots.fill(EmbeddedValueSlot());
    }
    Exchange(ar, m_Slots.data(), m_Body.m_ValueCount * sizeof(EmbeddedValueSlot));
    ExchangePaddedString(ar, m_MessageText);
    Exchange(ar, &m_Tail, sizeof m_Tail);
    Exchange(ar, &m_ControlAddress1, sizeof m_ControlAddress1);
    Exchange(ar, &m_ControlAddress2, sizeof m_ControlAddress2);
}

uint32_t CMessageDisplayFileRecord::GetRecordSize() const
{
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + kFixedBlocksSize +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + 4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(EmbeddedValueSlot)) * m_Body.m_ValueCount + PaddedSize(m_MessageText) +
           (StoresLibraryLevel() ? sizeof(LibraryLevelBlock) : 0);
}

std::vector<uint8_t> CMessageDisplayFileRecord::WordCounts() const
{
    std::vector<uint8_t> counts;
    for (size_t i = 0; i < m_Body.m_ValueCount && i < kMostEmbeddedValues; ++i)
        counts.push_back(m_Slots[i].m_WordCount);
    return counts;
}

BOOL CMessageDisplayFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CConditionPartFileRecord::AddCrossReferences(unused, registry);
    const size_t values = std::min<size_t>(m_Body.m_ValueCount, kMostEmbeddedValues);
    for (size_t i = 0; i < values; ++i)
        ForwardAddress(registry, m_Slots[i].m_Address);
    ForwardAddress(registry, m_ControlAddress1);
    ForwardAddress(registry, m_ControlAddress2);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Body.m_Width - 1, m_Anchor[1] + m_Body.m_Height - 1}, summary);
    for (size_t i = 0; i < values; ++i)
        CollectTagRefRange(m_Slots[i].m_Address, 1, registry, m_Slots[i].m_WordCount);
    const bool secondControl = (m_Tail.m_ControlFlags & kSecondControlBit) != 0;
    if ((m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits)
        CollectAddressRange(m_ControlAddress1, 1, registry, secondControl ? 2 : 1);
    if (secondControl)
        CollectAddressRange(m_ControlAddress2, 1, registry, 1);
    if (m_Body.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Body.m_Level), CString(), m_ObjectName});
    AddDisplayConditionCrossRefs(registry);
    return TRUE;
}

void CMessageDisplayFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const size_t values = std::min<size_t>(m_Body.m_ValueCount, kMostEmbeddedValues);
    for (size_t i = 0; i < values; ++i)
        AddUsedTagRef(m_Slots[i].m_Address, usedTags, 1, m_Slots[i].m_WordCount);
    const bool secondControl = (m_Tail.m_ControlFlags & kSecondControlBit) != 0;
    if ((m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits)
        AddUsedTagRef(m_ControlAddress1, usedTags, 1, secondControl ? 2 : 1);
    if (secondControl)
        AddUsedTagRef(m_ControlAddress2, usedTags, 1, 1);
    CollectDisplayConditionTags(usedTags);
}

int32_t CMessageDisplayFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Head.m_Head.m_Number;
}

void CMessageDisplayFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CMessageDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, StoredDisplayConditionSize());
}

bool CMessageDisplayFileRecord::StoresLibraryLevel() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CMessageDisplayFileRecord::SetLevelPair(int32_t, int32_t level)
{
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel.m_Level = level;
    else
        m_Body.m_Level = static_cast<uint8_t>(level & 0xFF);
}

void CMessageDisplayFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel.m_Level : m_Body.m_Level;
}
