/*
 * Sizes, stores and loads the blocks of a numeric input, numbers the part and gathers the tags it
 * uses. Serialize sends every block through one sequence of exchange calls for both directions, so
 * the order of the calls is the file layout. The format profile decides whether the setting block
 * is short, whether a level block is present and whether the third address, the extra block and
 * the expressions exist; GetRecordSize, UpdateOffsets and SerializeKindPart have to agree on those
 * choices. Counts and sizes are exchanged ahead of the data they measure.
 */
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

#include "FormatProfile.h"

#include <algorithm>
#include <cstring>

#include "CArchive.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

int32_t CNumInputFileRecord::s_NumInputCounter = 0;

using namespace FixedBlockExchange;

namespace
{
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02, kLimitsFromAddressesBit = 0x04,
                  kThirdAddressBit = 0x08, kExpression2Bit = 0x40, kExpression1Bit = 0x80;
constexpr uint32_t kFixedSize = 156; // the part header and every fixed block of the kind
// The setting block's bytes before the decimal-point character, which a short block keeps.
constexpr uint32_t kBytesBeforeDecimalPoint = 16;
constexpr uint32_t kFieldBlockFromSettings = 80; // the offsets, body, keypad, setting and two addresses
constexpr uint32_t kOptionBlockFromField = 12;
constexpr uint32_t kAfterDisplayCondition = 32;
// the third address, the extra block and the two expression sizes
constexpr uint32_t kLaterBlocksSize = 20;

void ExchangeExpression(CArchive& ar, PartExpression& expression, uint16_t& emptyTextLength)
{
    // The size goes first in both directions, so on loading IsStored is asked only once the size
    // has been read. An absent expression still takes up its size field.
    Exchange(ar, &expression.m_Size, sizeof expression.m_Size);
    if (expression.IsStored())
        expression.Serialize(ar, emptyTextLength);
}

// Leaves out the size field itself, which the fixed sizes already count for both expressions.
uint32_t ExpressionSize(const PartExpression& expression, uint16_t emptyTextLength)
{
    return expression.IsStored() ? expression.BlockSize(emptyTextLength) : 0;
}

void CopyExpression(PartExpression& target, const PartExpression& source)
{
    target.m_Size = source.m_Size;
    target.m_Head = source.m_Head;
    target.m_Code.Copy(source.m_Code);
    target.m_Text = source.m_Text;
    target.m_TextLength = source.m_TextLength;
}
} // namespace

CNumInputFileRecord::CNumInputFileRecord(const CNumInputFileRecord& source)
    : CConditionPartFileRecord(source), m_Head(source.m_Head), m_Offsets(source.m_Offsets), m_Body(source.m_Body),
      m_KeypadPosition(source.m_KeypadPosition), m_Setting(source.m_Setting), m_Field(source.m_Field),
      m_Options(source.m_Options), m_UpperLimit(source.m_UpperLimit), m_LowerLimit(source.m_LowerLimit),
      m_ThirdAddress(source.m_ThirdAddress), m_InputAddress(source.m_InputAddress),
      m_SecondAddress(source.m_SecondAddress), m_EmptyTextLength(source.m_EmptyTextLength)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
    CopyExpression(m_Expression1, source.m_Expression1);
    CopyExpression(m_Expression2, source.m_Expression2);
}

bool CNumInputFileRecord::StoresWholeSettingBlock() const
{
    return MissingSettingBytes() == 0;
}

uint32_t CNumInputFileRecord::MissingSettingBytes() const
{
    // A stored size of at least the whole block, or below 16 bytes, counts as nothing missing, so
    // a profile without a usable size gets the whole block. With 28 bytes in memory and 20 stored,
    // 8 are missing.
    const uint32_t stored = Profile().recordFields.numInputSettingBlockSize;
    return stored >= sizeof m_Body || stored < kBytesBeforeDecimalPoint ? 0 : static_cast<uint32_t>(sizeof m_Body) - stored;
}

bool CNumInputFileRecord::StoresLaterBlocks() const
{
    return Profile().recordFields.numericLaterBlocks;
}

// Both conditions are needed: a library screen in a format without security levels stores no level
// block, and an ordinary screen keeps its levels in the body byte.
bool CNumInputFileRecord::StoresLibraryLevel() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

uint32_t CNumInputFileRecord::HeadLength() const
{
    return sizeof m_Head + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
}

// Needs the name, the comment, the design counts and the display condition size to be final, since
// each of them moves a later block. The second entry is not touched here, nor is the fourth in a
// format without the later blocks.
void CNumInputFileRecord::UpdateOffsets()
{
    auto& offset = m_Offsets.m_Offset;
    offset[0] = HeadLength() + kFieldBlockFromSettings - MissingSettingBytes();
    // Each design list entry takes 4 bytes: with counts of 2 and 1 this is the first offset plus
    // 12 plus 12, so 24 bytes further on.
    offset[2] = offset[0] + kOptionBlockFromField + 4u * (m_Field.m_CountB + m_Field.m_CountA);
    if (StoresLaterBlocks())
        offset[3] = offset[2] + m_DisplayConditionSize[0] + kAfterDisplayCondition;
}

void CNumInputFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    SerializeKindPart(ar);
}

void CNumInputFileRecord::SerializeKindPart(CArchive& ar)
{
    // The length and the offsets are brought up to date before anything is written, because the
    // head and the offsets go out ahead of the blocks they describe. Loading skips this and takes
    // both from the file.
    if (ar.IsStoring())
    {
        m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
        UpdateOffsets();
        // list A is always stored as zero bytes
        std::fill_n(m_DesignListA.begin(), std::min<size_t>(m_Field.m_CountA, m_DesignListA.size()), 0u);
    }
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Offsets, sizeof m_Offsets);
    if (StoresWholeSettingBlock())
        Exchange(ar, &m_Body, sizeof m_Body);
    else
    {
        // the short block: its first 16 bytes, then those after the missing ones
        auto* body = reinterpret_cast<uint8_t*>(&m_Body);
        Exchange(ar, body, kBytesBeforeDecimalPoint);
        // With 8 bytes missing, the first call moves bytes 0 to 15 and this one bytes 24 to 27.
        // Bytes 16 to 23 keep what they hold in memory.
        Exchange(ar, body + kBytesBeforeDecimalPoint + MissingSettingBytes(),
                 sizeof m_Body - kBytesBeforeDecimalPoint - MissingSettingBytes());
    }
    if (StoresLibraryLevel())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    Exchange(ar, &m_KeypadPosition, sizeof m_KeypadPosition);
    Exchange(ar, &m_Setting, sizeof m_Setting);
    Exchange(ar, &m_InputAddress, sizeof m_InputAddress);
    Exchange(ar, &m_SecondAddress, sizeof m_SecondAddress);
    Exchange(ar, &m_Field, sizeof m_Field);
    // The two counts come from the field block exchanged just before, so on loading the lists
    // cannot be read any earlier.
    SerializeDesignLists(ar, m_Field.m_CountB, m_Field.m_CountA);
    Exchange(ar, &m_Options, sizeof m_Options);
    Exchange(ar, m_UpperLimit.data(), m_UpperLimit.size());
    Exchange(ar, m_LowerLimit.data(), m_LowerLimit.size());
    if (StoresLaterBlocks())
    {
        Exchange(ar, &m_ThirdAddress, sizeof m_ThirdAddress);
        Exchange(ar, &m_Extra, sizeof m_Extra);
    }
    // The size has to precede the condition, and its first entry is also what UpdateOffsets adds
    // to reach the fourth offset.
    Exchange(ar, m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    SerializeDisplayCondition(ar);
    if (!StoresLaterBlocks())
        return;
    ExchangeExpression(ar, m_Expression2, m_EmptyTextLength);
    ExchangeExpression(ar, m_Expression1, m_EmptyTextLength);
}

// Must match byte for byte what Serialize writes. Every format-dependent block that is added to or
// dropped from SerializeKindPart needs the same change here.
uint32_t CNumInputFileRecord::GetRecordSize() const
{
    uint32_t size = kFixedSize + StoredDisplayConditionSize() + StoredOperationConditionSize() +
                    PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                    4u * (m_Field.m_CountB + m_Field.m_CountA) + ExpressionSize(m_Expression1, m_EmptyTextLength) +
                    ExpressionSize(m_Expression2, m_EmptyTextLength) - MissingSettingBytes();
    // Takes back the 20 fixed bytes and the expression sizes added above, leaving 136 fixed bytes
    // before the other parts. The sum is unsigned, but only amounts already included are
    // subtracted.
    if (!StoresLaterBlocks())
        size -= kLaterBlocksSize + ExpressionSize(m_Expression1, m_EmptyTextLength) +
                ExpressionSize(m_Expression2, m_EmptyTextLength);
    if (StoresLibraryLevel())
        size += sizeof m_LibraryLevel;
    return size;
}

int32_t CNumInputFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    // The stored number keeps just the low 16 bits of the class-wide counter, while the return
    // value is the full counter. ResetObjectNumbers has to run before a new numbering starts, or
    // the count goes on from the last one.
    m_Head.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_NumInputCounter));
    return s_NumInputCounter;
}

void CNumInputFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_NumInputCounter = 0;
}

void CNumInputFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number, GetOperationConditionSize());
}

void CNumInputFileRecord::SetLevelPair(int32_t levelA, int32_t levelB)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // The library block keeps both levels as they come. The body byte holds level B in its low
    // nibble and level A in its high one, with negatives taken as 0: A = 3 and B = 5 give 0x35.
    // Levels must lie within 0 to 15 to come back unchanged from the byte.
    if (KeepsLibraryGroupNumbers())
        m_LibraryLevel = {levelB, levelA};
    else
        m_Body.m_Levels = static_cast<uint8_t>((std::max(levelB, 0) | 16 * std::max(levelA, 0)) & 0xFF);
}

void CNumInputFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    if (!Profile().recordFields.securityLevels)
        return;
    if (KeepsLibraryGroupNumbers())
    {
        NumericEditorFields::LevelB(part) = m_LibraryLevel.m_Level;
        NumericEditorFields::LevelA(part) = m_LibraryLevel.m_Second;
        return;
    }
    NumericEditorFields::LevelB(part) = m_Body.m_Levels & 0x0F;
    NumericEditorFields::LevelA(part) = m_Body.m_Levels >> 4;
}

void CNumInputFileRecord::Expression1FromEditor(bool used, const CString& text, int dataType)
{
    ExpressionFromEditor(m_Expression1, kExpression1Bit, used, text, dataType);
}

void CNumInputFileRecord::Expression2FromEditor(bool used, const CString& text, int dataType)
{
    ExpressionFromEditor(m_Expression2, kExpression2Bit, used, text, dataType);
}

void CNumInputFileRecord::ExpressionFromEditor(PartExpression& expression, uint8_t bit, bool used,
                                               const CString& text, int dataType)
{
    if (!expression.FromEditor(used, text, dataType, m_EmptyTextLength))
        RefuseFailedExpression();
    // Replaces one bit and keeps the rest, because the same byte also holds the limit and
    // third-address bits. With 0x41 stored, switching expression 1 on gives 0xC1.
    uint8_t& bits = m_Options.m_LimitBits;
    bits = static_cast<uint8_t>((bits & ~bit) | (used ? bit : 0));
}

void CNumInputFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    const int words = WordCount(m_Body.m_TypeByte);
    // The input and second addresses are collected whatever the option and format flags say; the
    // limits, the third address and the expressions below depend on their bits.
    AddUsedTagRef(m_InputAddress, usedTags, 1, words);
    AddUsedTagRef(m_SecondAddress, usedTags, 1, 1);
    const uint8_t limits = m_Options.m_LimitBits;
    // A limit's eight bytes are an address only when both bits are set. Otherwise they hold a
    // plain value, and reading them as an address would report a tag that is not there.
    if ((limits & kLowerLimitBit) && (limits & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_LowerLimit), usedTags, 1, words);
    if ((limits & kUpperLimitBit) && (limits & kLimitsFromAddressesBit))
        AddUsedTagRef(AsAddress(m_UpperLimit), usedTags, 1, words);
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
    if (limits & kThirdAddressBit)
        AddUsedTagRef(m_ThirdAddress, usedTags, 0, 1);
    if (limits & kExpression1Bit)
        CollectExpressionTags(m_Expression1, usedTags);
    if (limits & kExpression2Bit)
        CollectExpressionTags(m_Expression2, usedTags);
}
