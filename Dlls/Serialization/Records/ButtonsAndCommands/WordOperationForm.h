// The word operation the word command and the word button store after their base blocks, in one of
// four layouts chosen by the operation and marked by the kind block's tag: constants (51), a copy
// (52), an arithmetic (56) or a logical operation (57). Only the current layout's fields are stored,
// converted and copied. Each tag numbers its records from one counter among the part base's shared
// counters, so the bit and key operations that store tags 51 and 52 count with these.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CCrossRefRegistry;
class CPartFileRecord;
class CUsedTagSet;
struct SerializerSeries;

#pragma pack(push, 1)

struct WordConstantBlock
{
    uint8_t m_TypeByte = 0; // data-type code in bits 0 to 3, bit 5 two constants, bits 6 and 7 set
    uint8_t m_HexFlag = 0;
    uint8_t m_Zero = 0;
    uint8_t m_Reserved = 0;
    uint32_t m_First = 0;
    uint32_t m_Second = 0;
};

struct WordCopyBlock
{
    uint8_t m_Flags = 0; // bit 0 the first extra address, bit 1 the second, bit 7 set
    uint8_t m_WordsPerItem = 1;
    uint8_t m_TotalWords = 1;
    uint8_t m_Reserved = 0;
};

// The arithmetic and the logical block: bit 6 of the type byte marks a second operand that is an
// address.
struct WordCalculationBlock
{
    uint8_t m_TypeByte = 0;
    uint8_t m_Reserved = 0;
    uint8_t m_Operation = 1;
    uint8_t m_HexFlag = 0;
};

#pragma pack(pop)

static_assert(sizeof(WordConstantBlock) == 12, "the constant block is 12 bytes");
static_assert(sizeof(WordCopyBlock) == 4, "the copy block is 4 bytes");
static_assert(sizeof(WordCalculationBlock) == 4, "the arithmetic and logical blocks are 4 bytes");

// The editor's side of a word operation, the same for the word command's and the word button's
// records.
struct WordOperationValues
{
    int32_t m_Operation = 0;
    int32_t m_CommentFlag = 0;
    int32_t m_DataType = 0;
    int32_t m_OperandIsAddress = 0;
    double m_FirstValue = 0;
    double m_SecondValue = 0;
    uint32_t m_Source = 0;
    uint32_t m_Destination = 0;
    uint32_t m_Operand = 0;
    int32_t m_FirstExtraFlag = 0;
    int32_t m_SecondExtraFlag = 0;
    uint32_t m_FirstExtra = 0;
    uint32_t m_SecondExtra = 0;
    int32_t m_HexFlag = 0;
    int32_t m_WordsPerItem = 1;
    int32_t m_ItemCount = 1;
};

class WordOperationForm
{
public:
    static constexpr uint8_t kConstantTag = 51;
    static constexpr uint8_t kCopyTag = 52;
    static constexpr uint8_t kArithmeticTag = 56;
    static constexpr uint8_t kLogicalTag = 57;
    static constexpr int32_t kTwoConstants = 2;
    static constexpr int32_t kTwoConstantsAgain = 3; // the button's operation 3, stored as 2 is
    static constexpr int32_t kCopy = 5;

    // construction: the constant layout with its blocks as constructed. secondWordBits: the
    // button's addresses keep bits 16 to 31 of a two-word device in the second word.
    explicit WordOperationForm(bool secondWordBits) : m_SecondWordBits(secondWordBits) {}

    // The layout tag of an operation code, 0 for a code no layout stores.
    static uint8_t TagOfOperation(int32_t operation);
    static bool IsLayoutTag(uint8_t tag);
    static bool IsTwoConstants(int32_t operation)
    {
        return operation == kTwoConstants || operation == kTwoConstantsAgain;
    }
    bool IsLayout() const { return IsLayoutTag(m_Head.m_Code); }
    // Whether the form has a layout for the editor's operation code: FromEditor leaves the constant
    // layout as constructed for one it has none for.
    bool HasLayoutFor(int32_t operation) const
    {
        return TagOfOperation(operation) != 0 && (m_StoresOperationThree || operation != kTwoConstantsAgain);
    }

    // The kind block head, then the layout of the tag with the two padded texts; another tag stores
    // the head alone. A copy layout that asks for items of zero words is damaged
    // (CArchiveException badIndex) rather than read into a count it cannot give.
    void Serialize(CArchive& ar, CString& firstText, CString& secondText);
    uint32_t GetStoredSize(const CString& firstText, const CString& secondText) const;
    // The head's length for the two texts: the head, the flag after it and both padded texts.
    static uint32_t HeadLength(const CString& firstText, const CString& secondText);

    // The layout of the operation from the editor's values, its addresses in the series' forms; false
    // (nothing changed) for a code no layout stores. The caller sets the head's length.
    bool FromEditor(const WordOperationValues& values, const SerializerSeries& series);
    // Whether operation 3 (the button's two constants) has a layout; a command of a format without
    // it keeps its operation as it was.
    bool m_StoresOperationThree = true;
    // Whether the layout stores the second text after the first; a format without it stores one text.
    bool m_StoresSecondText = true;
    // Whether the copy layout stores its two extra addresses after the destination; format 2.30 stores
    // none.
    bool m_StoresCopyExtras = true;
    // The stored layout into the editor's values; another tag leaves them.
    void ToEditor(WordOperationValues& values, const SerializerSeries& series) const;
    bool IsTwoConstantLayout() const;

    // The words each address of the layout spans, for the used tags and for the cross references.
    int UsedWordCount() const;
    int CrossReferenceWordCount() const;
    // The destination as a write use and the operand or source as a read use of the layout's words,
    // with the copy layout's extra addresses and a second operand that is an address before them. A
    // button's own address, when it is given, is read as one word between the two.
    void CollectUsedTagRefs(CUsedTagSet& usedTags, const UsedTagEntry* ownAddress = nullptr) const;
    // The stored addresses to the registry under the part's name, in the layout's order.
    void ForwardAddresses(const CPartFileRecord& part, CCrossRefRegistry& registry) const;
    // The ranges of the stored addresses: a calculation's operand, a copy's source when readsCopySource,
    // and a second-operand address read, the destination written; an address without a device is
    // left out, or counted when countMissing.
    void CollectRanges(const CPartFileRecord& part, CCrossRefRegistry& registry, bool countMissing,
                       bool readsCopySource) const;

    // Copies the head and the fields of the copied tag.
    void AssignFrom(const WordOperationForm& other);

    // The next number of the head's tag into the head; 0 for a tag without a counter.
    uint16_t NextNumber();
    static void ResetNumbers();

    // attributes, as stored
    int32_t m_RangeFlag = 0;
    BlockHeader m_Head = {4, kConstantTag, 0};
    UsedTagEntry m_Destination;
    UsedTagEntry m_OperandOrSource;
    WordConstantBlock m_Constant;
    std::array<uint8_t, 4> m_WordCount = {1, 0, 0, 0};
    WordCopyBlock m_Copy;
    WordCalculationBlock m_Arithmetic;
    WordCalculationBlock m_Logical;
    std::array<uint8_t, 8> m_SecondOperand = {};
    UsedTagEntry m_FirstExtra;
    UsedTagEntry m_SecondExtra;
    int16_t m_CopyRangeFlag = 0;
    uint16_t m_CopyConstant = 10;

private:
    const WordCalculationBlock* CalculationBlock() const;
    WordCalculationBlock* CalculationBlock();
    bool SecondOperandIsAddress() const;
    UsedTagEntry SecondOperandAddress() const;
    UsedTagEntry Stored(uint32_t handle, const SerializerSeries& series) const;
    uint32_t HandleOf(const UsedTagEntry& address, const SerializerSeries& series) const;
    void ConstantsFromEditor(const WordOperationValues& values, const SerializerSeries& series);
    void CopyFromEditor(const WordOperationValues& values, const SerializerSeries& series);
    void CalculationFromEditor(const WordOperationValues& values, const SerializerSeries& series);
    void ConstantsToEditor(WordOperationValues& values, const SerializerSeries& series) const;
    void CopyToEditor(WordOperationValues& values, const SerializerSeries& series) const;
    void CalculationToEditor(WordOperationValues& values, const SerializerSeries& series) const;

    bool m_SecondWordBits;
};
