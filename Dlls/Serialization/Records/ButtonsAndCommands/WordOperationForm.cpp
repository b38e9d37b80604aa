#include "Records/ButtonsAndCommands/WordOperationForm.h"

#include <cmath>
#include <cstring>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CUsedTagSet.h"
#include "Records/ButtonsAndCommands/BitOperationForm.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"

using namespace FixedBlockExchange;

namespace
{
constexpr uint32_t kHeadSize = sizeof(BlockHeader);
constexpr uint32_t kFlagSize = 4; // the range flag, or the copy's range flag and its constant
constexpr uint32_t kConstantBody = sizeof(WordConstantBlock) + sizeof(UsedTagEntry) + 4;
constexpr uint32_t kCopyBody = sizeof(WordCopyBlock) + 4 * sizeof(UsedTagEntry);
constexpr uint32_t kCalculationBody = sizeof(WordCalculationBlock) + 3 * sizeof(UsedTagEntry);

constexpr uint8_t kTypeCodeBits = 0x0F;
constexpr uint8_t kTwoConstantsBit = 0x20;
constexpr uint8_t kAddressOperandBit = 0x40;
constexpr uint8_t kFixedTypeBit = 0x80;
constexpr uint8_t kFirstExtraBit = 0x01;
constexpr uint8_t kSecondExtraBit = 0x02;
constexpr uint8_t kCopyClearedBit = 0x04;
constexpr uint8_t kCopyFixedBit = 0x80;
constexpr int32_t kRealType = 6;
constexpr int32_t kUnsigned32Type = 2;
constexpr int32_t kFirstArithmetic = 6;
constexpr int32_t kLastArithmetic = 10;
constexpr int32_t kFirstLogical = 11;
constexpr int32_t kLastLogical = 13;
constexpr int kReadUse = 1;
constexpr int kWriteUse = 0;
constexpr int kReadRange = 1;
constexpr int kWriteRange = 2;

// The logical operations 11, 12 and 13 are stored as 2, 1 and 3.
const int32_t kLogicalOperations[] = {12, 11, 13};

void SetBit(uint8_t& flags, uint8_t bit, bool set)
{
    flags = static_cast<uint8_t>(set ? flags | bit : flags & ~bit);
}

// The editor's data type of a stored code, 0 for a code of no type.
int32_t DataTypeOfCode(uint8_t code)
{
    const int type = CPartFileRecord::BitsToSubKind(code & kTypeCodeBits);
    return type < 0 ? 0 : type;
}

int StoredWordsOfCode(uint8_t code)
{
    const int type = CPartFileRecord::BitsToSubKind(code & kTypeCodeBits);
    return type < 0 ? 1 : CPartFileRecord::SubKindAddressCount(type);
}

uint8_t CodeOfDataType(int32_t dataType)
{
    return static_cast<uint8_t>(CPartFileRecord::SubKindToBits(dataType) & kTypeCodeBits);
}

// A constant as the panel reads it: single precision for the real type, else the value truncated
// toward zero through a 64-bit integer (saturated there, so that no value is undefined).
uint32_t StoredConstant(double value, int32_t dataType)
{
    if (dataType == kRealType)
    {
        const float real = static_cast<float>(value);
        uint32_t bits = 0;
        memcpy(&bits, &real, sizeof bits);
        return bits;
    }
    if (std::isnan(value))
        return 0;
    const double limit = 9.2233720368547758e18;
    const int64_t whole = value >= limit ? INT64_MAX : value <= -limit ? INT64_MIN : static_cast<int64_t>(value);
    return static_cast<uint32_t>(whole);
}

double ConstantValue(uint32_t bits, int32_t dataType)
{
    if (dataType == kRealType)
    {
        float real = 0;
        memcpy(&real, &bits, sizeof real);
        return real;
    }
    if (dataType == kUnsigned32Type)
        return bits;
    return static_cast<int32_t>(bits);
}

void Use(CUsedTagSet& usedTags, const UsedTagEntry& address, int flag, int count)
{
    CPartFileRecord::AddUsedTagRef(address, usedTags, flag, count);
}
} // namespace

uint8_t WordOperationForm::TagOfOperation(int32_t operation)
{
    if (operation == 0 || IsTwoConstants(operation))
        return kConstantTag;
    if (operation == kCopy)
        return kCopyTag;
    if (operation >= kFirstArithmetic && operation <= kLastArithmetic)
        return kArithmeticTag;
    if (operation >= kFirstLogical && operation <= kLastLogical)
        return kLogicalTag;
    return 0;
}

bool WordOperationForm::IsLayoutTag(uint8_t tag)
{
    return tag == kConstantTag || tag == kCopyTag || tag == kArithmeticTag || tag == kLogicalTag;
}

uint32_t WordOperationForm::HeadLength(const CString& firstText, const CString& secondText)
{
    return kHeadSize + kFlagSize + CPartFileRecord::PaddedSize(firstText) + CPartFileRecord::PaddedSize(secondText);
}

uint32_t WordOperationForm::GetStoredSize(const CString& firstText, const CString& secondText) const
{
    const uint32_t head =
        HeadLength(firstText, secondText) - (m_StoresSecondText ? 0 : CPartFileRecord::PaddedSize(secondText));
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        return head + kConstantBody;
    case kCopyTag:
        return head + kCopyBody - (m_StoresCopyExtras ? 0 : 2 * static_cast<uint32_t>(sizeof(UsedTagEntry)));
    case kArithmeticTag:
    case kLogicalTag:
        return head + kCalculationBody;
    default:
        return kHeadSize;
    }
}

void WordOperationForm::Serialize(CArchive& ar, CString& firstText, CString& secondText)
{
    Exchange(ar, &m_Head, sizeof m_Head);
    if (!IsLayout())
        return;
    if (m_Head.m_Code == kCopyTag)
    {
        Exchange(ar, &m_CopyRangeFlag, sizeof m_CopyRangeFlag);
        Exchange(ar, &m_CopyConstant, sizeof m_CopyConstant);
    }
    else
        Exchange(ar, &m_RangeFlag, sizeof m_RangeFlag);
    if (!ar.IsStoring())
    {
        firstText.Empty();
        secondText.Empty();
    }
    ExchangePaddedString(ar, firstText);
    if (m_StoresSecondText)
        ExchangePaddedString(ar, secondText);
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        Exchange(ar, &m_Constant, sizeof m_Constant);
        Exchange(ar, &m_Destination, sizeof m_Destination);
        Exchange(ar, m_WordCount.data(), m_WordCount.size());
        break;
    case kCopyTag:
        Exchange(ar, &m_Copy, sizeof m_Copy);
        Exchange(ar, &m_OperandOrSource, sizeof m_OperandOrSource);
        Exchange(ar, &m_Destination, sizeof m_Destination);
        if (m_StoresCopyExtras)
        {
            Exchange(ar, &m_FirstExtra, sizeof m_FirstExtra);
            Exchange(ar, &m_SecondExtra, sizeof m_SecondExtra);
        }
        // items of zero words give no item count: the record is damaged
        if (!ar.IsStoring() && m_CopyRangeFlag == 1 && m_Copy.m_WordsPerItem == 0)
            throw new CArchiveException(CArchiveException::badIndex);
        break;
    default:
        Exchange(ar, CalculationBlock(), sizeof(WordCalculationBlock));
        Exchange(ar, &m_OperandOrSource, sizeof m_OperandOrSource);
        Exchange(ar, m_SecondOperand.data(), m_SecondOperand.size());
        Exchange(ar, &m_Destination, sizeof m_Destination);
        break;
    }
}

const WordCalculationBlock* WordOperationForm::CalculationBlock() const
{
    return m_Head.m_Code == kLogicalTag ? &m_Logical : &m_Arithmetic;
}

WordCalculationBlock* WordOperationForm::CalculationBlock()
{
    return m_Head.m_Code == kLogicalTag ? &m_Logical : &m_Arithmetic;
}

bool WordOperationForm::SecondOperandIsAddress() const
{
    return (m_Head.m_Code == kArithmeticTag || m_Head.m_Code == kLogicalTag) &&
           (CalculationBlock()->m_TypeByte & kAddressOperandBit) != 0;
}

UsedTagEntry WordOperationForm::SecondOperandAddress() const
{
    UsedTagEntry address;
    memcpy(&address, m_SecondOperand.data(), sizeof address);
    return address;
}

UsedTagEntry WordOperationForm::Stored(uint32_t handle, const SerializerSeries& series) const
{
    return BitOperationForm::StoredAddress(handle, m_SecondWordBits, series);
}

uint32_t WordOperationForm::HandleOf(const UsedTagEntry& address, const SerializerSeries& series) const
{
    return BitOperationForm::HandleOfStored(address, m_SecondWordBits, series);
}

bool WordOperationForm::IsTwoConstantLayout() const
{
    return m_Head.m_Code == kConstantTag && (m_Constant.m_TypeByte & kTwoConstantsBit) != 0;
}

bool WordOperationForm::FromEditor(const WordOperationValues& values, const SerializerSeries& series)
{
    m_Constant.m_TypeByte |= kAddressOperandBit | kFixedTypeBit;
    const bool unstoredThree = !m_StoresOperationThree && values.m_Operation == kTwoConstantsAgain;
    const uint8_t tag = unstoredThree ? 0 : TagOfOperation(values.m_Operation);
    if (tag == 0)
        return false;
    m_Head.m_Code = tag;
    if (tag == kConstantTag)
        ConstantsFromEditor(values, series);
    else if (tag == kCopyTag)
        CopyFromEditor(values, series);
    else
        CalculationFromEditor(values, series);
    if (tag == kCopyTag)
        m_CopyRangeFlag = values.m_CommentFlag == 1 ? 1 : 0;
    else
        m_RangeFlag = values.m_CommentFlag == 1 ? 1 : 0;
    return true;
}

void WordOperationForm::ConstantsFromEditor(const WordOperationValues& values, const SerializerSeries& series)
{
    m_Constant.m_HexFlag = values.m_HexFlag == 1 ? 1 : 0;
    const bool twoConstants = IsTwoConstants(values.m_Operation);
    SetBit(m_Constant.m_TypeByte, kTwoConstantsBit, twoConstants);
    m_Constant.m_TypeByte =
        static_cast<uint8_t>((m_Constant.m_TypeByte & ~kTypeCodeBits) | CodeOfDataType(values.m_DataType));
    const int words = CPartFileRecord::SubKindAddressCount(values.m_DataType);
    m_WordCount[0] = static_cast<uint8_t>(values.m_ItemCount * words);
    m_Constant.m_Zero = 0;
    m_Constant.m_First = StoredConstant(values.m_FirstValue, values.m_DataType);
    if (twoConstants)
        m_Constant.m_Second = StoredConstant(values.m_SecondValue, values.m_DataType);
    m_Destination = Stored(values.m_Destination, series);
}

void WordOperationForm::CopyFromEditor(const WordOperationValues& values, const SerializerSeries& series)
{
    if (values.m_CommentFlag != 0)
    {
        m_Copy.m_WordsPerItem = static_cast<uint8_t>(values.m_WordsPerItem);
        m_Copy.m_TotalWords = static_cast<uint8_t>(values.m_WordsPerItem * values.m_ItemCount);
    }
    else if (values.m_DataType == 0 || values.m_DataType == kUnsigned32Type)
    {
        const uint8_t words = values.m_DataType == 0 ? 1 : 2;
        m_Copy.m_WordsPerItem = words;
        m_Copy.m_TotalWords = words;
    }
    SetBit(m_Copy.m_Flags, kSecondExtraBit, values.m_SecondExtraFlag == 1);
    SetBit(m_Copy.m_Flags, kFirstExtraBit, values.m_FirstExtraFlag == 1);
    SetBit(m_Copy.m_Flags, kCopyClearedBit, false);
    SetBit(m_Copy.m_Flags, kCopyFixedBit, true);
    m_OperandOrSource = Stored(values.m_Source, series);
    m_Destination = Stored(values.m_Destination, series);
    m_FirstExtra = Stored(values.m_FirstExtra, series);
    m_SecondExtra = Stored(values.m_SecondExtra, series);
}

void WordOperationForm::CalculationFromEditor(const WordOperationValues& values,
                                              const SerializerSeries& series)
{
    WordCalculationBlock& block = *CalculationBlock();
    const bool logical = m_Head.m_Code == kLogicalTag;
    const uint8_t code = logical && values.m_DataType == kRealType ? 0 : CodeOfDataType(values.m_DataType);
    block.m_TypeByte = static_cast<uint8_t>((block.m_TypeByte & ~kTypeCodeBits) | code | kFixedTypeBit);
    SetBit(block.m_TypeByte, kAddressOperandBit, values.m_OperandIsAddress == 1);
    if (logical)
        block.m_Operation = values.m_Operation == 11 ? 2 : values.m_Operation == 12 ? 1 : 3;
    else
        block.m_Operation = static_cast<uint8_t>(values.m_Operation - kCopy);
    if (values.m_HexFlag == 1 || values.m_HexFlag == 0)
        block.m_HexFlag = static_cast<uint8_t>(values.m_HexFlag);
    m_OperandOrSource = Stored(values.m_Operand, series);
    m_SecondOperand = {};
    if (values.m_OperandIsAddress == 1)
    {
        // the second operand keeps the address as the device manager gives it
        const UsedTagEntry source = BitOperationForm::StoredAddress(values.m_Source, false, series);
        memcpy(m_SecondOperand.data(), &source, sizeof source);
    }
    else
    {
        const uint32_t constant = StoredConstant(values.m_FirstValue, values.m_DataType);
        memcpy(m_SecondOperand.data(), &constant, sizeof constant);
    }
    m_Destination = Stored(values.m_Destination, series);
}

void WordOperationForm::ToEditor(WordOperationValues& values, const SerializerSeries& series) const
{
    if (!IsLayout())
        return;
    if (m_Head.m_Code == kConstantTag)
        ConstantsToEditor(values, series);
    else if (m_Head.m_Code == kCopyTag)
        CopyToEditor(values, series);
    else
        CalculationToEditor(values, series);
    const int32_t rangeFlag = m_Head.m_Code == kCopyTag ? m_CopyRangeFlag : m_RangeFlag;
    values.m_CommentFlag = rangeFlag == 1 ? 1 : 0;
}

void WordOperationForm::ConstantsToEditor(WordOperationValues& values, const SerializerSeries& series) const
{
    values.m_DataType = DataTypeOfCode(m_Constant.m_TypeByte);
    if (m_Constant.m_HexFlag <= 1)
        values.m_HexFlag = m_Constant.m_HexFlag;
    const bool twoConstants = IsTwoConstantLayout();
    values.m_Operation = twoConstants ? kTwoConstants : 0;
    values.m_FirstValue = ConstantValue(m_Constant.m_First, values.m_DataType);
    if (twoConstants)
        values.m_SecondValue = ConstantValue(m_Constant.m_Second, values.m_DataType);
    values.m_Destination = HandleOf(m_Destination, series);
    values.m_ItemCount = m_WordCount[0] / StoredWordsOfCode(m_Constant.m_TypeByte);
}

void WordOperationForm::CopyToEditor(WordOperationValues& values, const SerializerSeries& series) const
{
    if (m_Copy.m_Flags & kFirstExtraBit)
        values.m_FirstExtraFlag = 1;
    if (m_Copy.m_Flags & kSecondExtraBit)
        values.m_SecondExtraFlag = 1;
    if (m_CopyRangeFlag == 1 && m_Copy.m_WordsPerItem != 0)
    {
        values.m_WordsPerItem = m_Copy.m_WordsPerItem;
        values.m_ItemCount = m_Copy.m_TotalWords / m_Copy.m_WordsPerItem;
    }
    else if (m_CopyRangeFlag != 1 && (m_Copy.m_TotalWords == 1 || m_Copy.m_TotalWords == 2))
        values.m_DataType = m_Copy.m_TotalWords == 1 ? 0 : kUnsigned32Type;
    values.m_Operation = kCopy;
    values.m_Source = HandleOf(m_OperandOrSource, series);
    values.m_Destination = HandleOf(m_Destination, series);
    values.m_FirstExtra = HandleOf(m_FirstExtra, series);
    values.m_SecondExtra = HandleOf(m_SecondExtra, series);
    values.m_OperandIsAddress = 1;
}

void WordOperationForm::CalculationToEditor(WordOperationValues& values, const SerializerSeries& series) const
{
    const WordCalculationBlock& block = *CalculationBlock();
    const bool logical = m_Head.m_Code == kLogicalTag;
    if (block.m_HexFlag <= 1)
        values.m_HexFlag = block.m_HexFlag;
    const int32_t dataType = DataTypeOfCode(block.m_TypeByte);
    values.m_DataType = logical && dataType == kRealType ? 0 : dataType;
    if (!logical)
        values.m_Operation = kCopy + block.m_Operation;
    else if (block.m_Operation >= 1 && block.m_Operation <= 3)
        values.m_Operation = kLogicalOperations[block.m_Operation - 1];
    values.m_Operand = HandleOf(m_OperandOrSource, series);
    if (block.m_TypeByte & kAddressOperandBit)
    {
        values.m_OperandIsAddress = 1;
        values.m_Source = HandleOf(SecondOperandAddress(), series);
    }
    else
    {
        values.m_OperandIsAddress = 0;
        uint32_t constant = 0;
        memcpy(&constant, m_SecondOperand.data(), sizeof constant);
        values.m_FirstValue = ConstantValue(constant, values.m_DataType);
    }
    values.m_Destination = HandleOf(m_Destination, series);
}

int WordOperationForm::UsedWordCount() const
{
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        return m_RangeFlag == 1 ? m_WordCount[0] : WordCount(m_Constant.m_TypeByte);
    case kCopyTag:
        if (m_CopyRangeFlag == 1)
            return m_Copy.m_WordsPerItem;
        return m_Copy.m_WordsPerItem == 1 ? 1 : 2;
    case kArithmeticTag:
    case kLogicalTag:
        return WordCount(CalculationBlock()->m_TypeByte);
    default:
        return 0;
    }
}

int WordOperationForm::CrossReferenceWordCount() const
{
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        return m_WordCount[0];
    case kCopyTag:
        return m_Copy.m_WordsPerItem;
    case kArithmeticTag:
    case kLogicalTag:
        return StoredWordsOfCode(CalculationBlock()->m_TypeByte);
    default:
        return 0;
    }
}

void WordOperationForm::CollectUsedTagRefs(CUsedTagSet& usedTags, const UsedTagEntry* ownAddress) const
{
    if (!IsLayout())
        return;
    const int words = UsedWordCount();
    if (m_Head.m_Code == kCopyTag)
    {
        if (m_Copy.m_Flags & kSecondExtraBit)
            Use(usedTags, m_SecondExtra, kReadUse, 1);
        if (m_Copy.m_Flags & kFirstExtraBit)
            Use(usedTags, m_FirstExtra, kReadUse, 1);
    }
    if (SecondOperandIsAddress())
        Use(usedTags, SecondOperandAddress(), kReadUse, words);
    Use(usedTags, m_Destination, kWriteUse, words);
    if (ownAddress != nullptr)
        Use(usedTags, *ownAddress, kReadUse, 1);
    Use(usedTags, m_OperandOrSource, kReadUse, words);
}

void WordOperationForm::ForwardAddresses(const CPartFileRecord& part, CCrossRefRegistry& registry) const
{
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        part.ForwardAddress(registry, m_Destination);
        break;
    case kCopyTag:
        part.ForwardAddress(registry, m_OperandOrSource);
        part.ForwardAddress(registry, m_Destination);
        if (m_Copy.m_Flags & kFirstExtraBit)
            part.ForwardAddress(registry, m_FirstExtra);
        if (m_Copy.m_Flags & kSecondExtraBit)
            part.ForwardAddress(registry, m_SecondExtra);
        break;
    case kArithmeticTag:
    case kLogicalTag:
        part.ForwardAddress(registry, m_OperandOrSource);
        if (SecondOperandIsAddress())
            part.ForwardAddress(registry, SecondOperandAddress());
        part.ForwardAddress(registry, m_Destination);
        break;
    default:
        break;
    }
}

void WordOperationForm::CollectRanges(const CPartFileRecord& part, CCrossRefRegistry& registry,
                                      bool countMissing, bool readsCopySource) const
{
    if (!IsLayout())
        return;
    const int words = CrossReferenceWordCount();
    auto collect = [&](const UsedTagEntry& address, int flag)
    {
        if (countMissing)
            part.CollectAddressRange(address, flag, registry, words);
        else if (address.m_DeviceNumber != 0)
            CPartFileRecord::CollectTagRefRange(address, flag, registry, words);
    };
    const bool readsOperand = m_Head.m_Code == kArithmeticTag || m_Head.m_Code == kLogicalTag ||
                              (readsCopySource && m_Head.m_Code == kCopyTag);
    if (readsOperand)
        collect(m_OperandOrSource, kReadRange);
    if (SecondOperandIsAddress())
        collect(SecondOperandAddress(), kReadRange);
    collect(m_Destination, kWriteRange);
}

void WordOperationForm::AssignFrom(const WordOperationForm& other)
{
    if (&other == this)
        return;
    m_Head = other.m_Head;
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        m_RangeFlag = other.m_RangeFlag;
        m_Constant = other.m_Constant;
        m_WordCount = other.m_WordCount;
        m_Destination = other.m_Destination;
        break;
    case kCopyTag:
        m_CopyRangeFlag = other.m_CopyRangeFlag;
        m_CopyConstant = other.m_CopyConstant;
        m_Copy = other.m_Copy;
        m_OperandOrSource = other.m_OperandOrSource;
        m_Destination = other.m_Destination;
        m_FirstExtra = other.m_FirstExtra;
        m_SecondExtra = other.m_SecondExtra;
        break;
    case kArithmeticTag:
    case kLogicalTag:
        m_RangeFlag = other.m_RangeFlag;
        *CalculationBlock() = *other.CalculationBlock();
        m_OperandOrSource = other.m_OperandOrSource;
        m_SecondOperand = other.m_SecondOperand;
        m_Destination = other.m_Destination;
        break;
    default:
        break;
    }
}

uint16_t WordOperationForm::NextNumber()
{
    CPartFileRecord::SharedCounterIndex index;
    switch (m_Head.m_Code)
    {
    case kConstantTag:
        index = CPartFileRecord::kBitClassCounter;
        break;
    case kCopyTag:
        index = CPartFileRecord::kWordClassCounter;
        break;
    case kArithmeticTag:
        index = CPartFileRecord::kArithmeticClassCounter;
        break;
    case kLogicalTag:
        index = CPartFileRecord::kLogicalClassCounter;
        break;
    default:
        return 0;
    }
    m_Head.m_Number = static_cast<uint16_t>(++CPartFileRecord::SharedCounter(index));
    return m_Head.m_Number;
}

void WordOperationForm::ResetNumbers()
{
    for (auto index : {CPartFileRecord::kBitClassCounter, CPartFileRecord::kWordClassCounter,
                       CPartFileRecord::kArithmeticClassCounter, CPartFileRecord::kLogicalClassCounter})
        CPartFileRecord::SharedCounter(index) = 0;
}
