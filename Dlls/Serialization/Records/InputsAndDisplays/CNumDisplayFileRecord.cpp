/*
 * Streams a numeric display's stored blocks, works out their byte size, numbers the display and
 * gathers the tags it uses. Serialize runs one block order for loading and storing, and
 * GetRecordSize has to count the same blocks under the same format conditions. Both ask
 * StoresLaterBlocks and StoresLibraryLevel, so a change to either condition reaches both. Numbers
 * come from one counter shared by the records of this class, which ResetObjectNumbers sets back to
 * zero. Bits in m_LimitBits decide whether the eight bytes of a limit are treated as a tag
 * address.
 */
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"

#include <cstring>

#include "CArchive.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

int32_t CNumDisplayFileRecord::s_NumDisplayCounter = 0;

using namespace FixedBlockExchange;

namespace
{
// One address bit serves both limits: they are either both constants or both addresses, never one
// of each.
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02, kLimitsFromAddressesBit = 0x04;
constexpr uint8_t kExpressionBit = 0x40;
constexpr uint32_t kFixedSize = 128; // the part header and every fixed block of the kind
constexpr uint32_t kExpressionFixedSize = 16;
// the extra block and the expression's size
constexpr uint32_t kLaterBlocksSize = 8;
} // namespace

CNumDisplayFileRecord::CNumDisplayFileRecord(const CNumDisplayFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Body(source.m_Body), m_Field(source.m_Field),
      m_Colours(source.m_Colours), m_LowerLimit(source.m_LowerLimit), m_UpperLimit(source.m_UpperLimit),
      m_Reserved(source.m_Reserved), m_Format(source.m_Format), m_ValueAddress(source.m_ValueAddress),
      m_ThirdAddress(source.m_ThirdAddress), m_SecondAddress(source.m_SecondAddress),
      m_EmptyTextLength(source.m_EmptyTextLength)
{
    // These members are inherited, so a derived constructor cannot name them in its initialiser
    // list and assigns them here.
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
    // The expression is taken over member by member because its code goes through its own Copy
    // call. A member added to PartExpression needs a line here too, or copies will lack it.
    m_Expression.m_Size = source.m_Expression.m_Size;
    m_Expression.m_Head = source.m_Expression.m_Head;
    m_Expression.m_Code.Copy(source.m_Expression.m_Code);
    m_Expression.m_Text = source.m_Expression.m_Text;
    m_Expression.m_TextLength = source.m_Expression.m_TextLength;
}

bool CNumDisplayFileRecord::StoresLaterBlocks() const
{
    return Profile().recordFields.numericLaterBlocks;
}

bool CNumDisplayFileRecord::StoresLibraryLevel() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

uint32_t CNumDisplayFileRecord::HeadLength() const
{
    // Covers only the head block and the two padded strings; the blocks that follow them are not
    // part of this length.
    return sizeof m_Head + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

void CNumDisplayFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    // The length is part of m_Head, so it is worked out from the current name and comment before
    // the head is written.
    if (ar.IsStoring())
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    else
    {
        m_UpperLimit.fill(0);
        m_LowerLimit.fill(0);
    }
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_ValueAddress, sizeof m_ValueAddress);
    Exchange(ar, m_Reserved.data(), m_Reserved.size());
    Exchange(ar, &m_Format, sizeof m_Format);
    Exchange(ar, &m_Body, sizeof m_Body);
    if (StoresLibraryLevel())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    Exchange(ar, m_UpperLimit.data(), m_UpperLimit.size());
    Exchange(ar, m_LowerLimit.data(), m_LowerLimit.size());
    Exchange(ar, &m_ThirdAddress, sizeof m_ThirdAddress);
    if (StoresLaterBlocks())
        Exchange(ar, &m_Extra, sizeof m_Extra);
    Exchange(ar, &m_Field, sizeof m_Field);
    // The field block goes first because its two counts tell how many entries the design lists
    // hold; when loading they are known only once m_Field has been read.
    SerializeDesignLists(ar, m_Field.m_CountB, m_Field.m_CountA);
    Exchange(ar, &m_SecondAddress, sizeof m_SecondAddress);
    Exchange(ar, &m_Colours, sizeof m_Colours);
    if (!StoresLaterBlocks())
        return;
    // The size is exchanged on its own first, since IsStored decides from the expression whether a
    // body follows.
    Exchange(ar, &m_Expression.m_Size, sizeof m_Expression.m_Size);
    if (m_Expression.IsStored())
        m_Expression.Serialize(ar, m_EmptyTextLength);
}

uint32_t CNumDisplayFileRecord::GetRecordSize() const
{
    // Each design list entry takes 4 bytes, so counts of 3 and 2 add 20. Without the later blocks
    // the fixed part falls from 128 to 120.
    uint32_t size = kFixedSize + StoredDisplayConditionSize() + PaddedSize(m_ObjectName) +
                    PaddedSize(m_ObjectComment) + 4u * (m_Field.m_CountB + m_Field.m_CountA);
    if (!StoresLaterBlocks())
        size -= kLaterBlocksSize;
    else if (m_Expression.IsStored())
        size += m_Expression.BlockSize(m_EmptyTextLength);
    if (StoresLibraryLevel())
        size += sizeof m_LibraryLevel;
    return size;
}

int32_t CNumDisplayFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The head keeps only the low 16 bits of the number, while the caller gets the full counter.
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_NumDisplayCounter));
    return s_NumDisplayCounter;
}

void CNumDisplayFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_NumDisplayCounter = 0;
}

void CNumDisplayFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, GetDisplayConditionSize());
}

void CNumDisplayFileRecord::SetLevelPair(int32_t, int32_t level)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // The body has one byte for the level, so 300 would be kept as 44 (300 & 0xFF); the library
    // block takes the value unmasked.
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel.m_Level = level;
    else
        m_Body.m_Level = static_cast<uint8_t>(level & 0xFF);
}

void CNumDisplayFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    if (!Profile().recordFields.securityLevels)
        return;
    NumericEditorFields::LevelB(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? m_LibraryLevel.m_Level : m_Body.m_Level;
}

void CNumDisplayFileRecord::ExpressionFromEditor(bool used, const CString& text, int dataType)
{
    m_Body.m_LimitBits =
        static_cast<uint8_t>((m_Body.m_LimitBits & ~kExpressionBit) | (used ? kExpressionBit : 0));
    if (!m_Expression.FromEditor(used, text, dataType, m_EmptyTextLength))
        RefuseFailedExpression();
}

void CNumDisplayFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const int words = WordCount(m_Body.m_TypeByte);
    AddUsedTagRef(m_ValueAddress, usedTags, 1, words);
    AddUsedTagRef(m_ThirdAddress, usedTags, 0, 1);
    AddUsedTagRef(m_SecondAddress, usedTags, 1, 1);
    const uint8_t limits = m_Body.m_LimitBits;
    // A limit is collected only when it is in use and comes from an address: bits 0x05 add the
    // lower one, 0x07 both, and 0x03 neither, because the bytes are then constants.
    if ((limits & kLowerLimitBit) && (limits & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_LowerLimit), usedTags, 1, words);
    if ((limits & kUpperLimitBit) && (limits & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_UpperLimit), usedTags, 1, words);
    CollectDisplayConditionTags(usedTags);
    if (limits & kExpressionBit)
        CollectExpressionTags(m_Expression, usedTags);
}
