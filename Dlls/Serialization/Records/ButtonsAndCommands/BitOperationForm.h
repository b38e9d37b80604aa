// The class part the bit button and the bit command store after their family blocks: a 4-byte class
// header, then either the bit operation (file kind code 51) or the word operation (52), each with the
// record's two padded texts. The class header's length counts the header, the comment value after it
// and both texts, so that a reader finds the operation's flag byte at the class header plus that
// length and can tell a bit operation from a word operation there. Both kinds share one running
// number per file kind code, among the part base's shared counters.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CCrossRefRegistry;
class CUsedTagSet;
struct SerializerSeries;

#pragma pack(push, 1)

struct BitOperationBlock
{
    uint8_t m_Flags = 0; // bit 4 set for a bit operation, bit 5 operations 2 and 3, bits 6 and 7 set
    std::array<uint8_t, 2> m_Reserved1 = {};
    uint8_t m_Operation4Marker = 0;
    uint32_t m_Enable = 0; // 0 for operation 1
    uint32_t m_Reserved2 = 0;
};

struct BitOptionBlock
{
    uint8_t m_Option = 1;
    std::array<uint8_t, 3> m_Reserved = {};
};

struct WordOperationBlock
{
    uint8_t m_Flags = 0; // bit 0 the third address, bit 1 the fourth, bits 2 and 7 set
    uint8_t m_WordCount = 1;
    uint8_t m_WordCountCopy = 1;
    uint8_t m_Reserved = 0;
};

#pragma pack(pop)

static_assert(sizeof(BitOperationBlock) == 12, "the bit operation block is 12 bytes");
static_assert(sizeof(BitOptionBlock) == 4, "the option block is 4 bytes");
static_assert(sizeof(WordOperationBlock) == 4, "the word block is 4 bytes");

class BitOperationForm
{
public:
    static constexpr uint8_t kBitOperationCode = 51;
    static constexpr uint8_t kWordOperationCode = 52;
    static constexpr int32_t kWordOperation = 5;
    static constexpr int32_t kUnchanged = -2; // a stored operation block that names no operation

    // construction: a bit operation with its blocks as constructed
    BitOperationForm() = default;

    // operations
    // The class header, then the form of the file kind code with the two texts; another code stores
    // nothing after the header and keeps the header's length as it stands.
    void Serialize(CArchive& ar, CString& firstText, CString& secondText);
    uint32_t GetStoredSize(const CString& firstText, const CString& secondText) const;
    // The class header's length byte for the two texts.
    uint8_t ClassHeaderLength(const CString& firstText, const CString& secondText) const;
    bool IsOperationCode() const { return IsOperationCode(m_Header.m_Code); }
    static bool IsOperationCode(uint8_t code)
    {
        return code == kBitOperationCode || code == kWordOperationCode;
    }

    // The bit operation's blocks for operation codes 0 to 4 (3 stored as 2) and the word operation's
    // for 5, and for any other code a bit operation that names none; the addresses are the caller's.
    void FillOperation(int32_t operationCode, bool commentCheck, uint8_t option, uint8_t wordCount);
    // The operation code of the stored blocks, operation 2 for 2 and 3; kUnchanged when the bit
    // operation's blocks match no operation.
    int32_t StoredOperation() const;
    bool StoredCommentCheck() const;

    // The address the operation writes: the operated bit, or the word operation's second address.
    const UsedTagEntry& OperatedAddress() const;
    // Uses for the cross references: the operated bit, or the word operation's addresses.
    void AddTagUses(CCrossRefRegistry& registry, const CString& partName) const;
    // The operated address (0, 1), an operation-4 bit again (1, 1) and the word address (1, count).
    void CollectUsedTagRefs(CUsedTagSet& usedTags) const;

    // Addresses between device-manager handles and their stored form in the series' forms. The bit
    // button moves bits 16 to 31 of a two-word device into the second word; the bit command stores
    // them as they are, so only the upper-word form of a device applies. A cleared stored address
    // gives handle 0.
    static UsedTagEntry StoredAddress(uint32_t addressHandle, bool secondWordBits,
                                      const SerializerSeries& series);
    static uint32_t HandleOfStored(const UsedTagEntry& address, bool secondWordBits,
                                   const SerializerSeries& series);
    // The bit button's word operation: one question for the first address's device decides the
    // second-word rule of both; the second device is asked only for the series' upper-word form.
    static void HandlesOfStoredPair(const UsedTagEntry& first, const UsedTagEntry& second,
                                    const SerializerSeries& series, uint32_t& firstHandle,
                                    uint32_t& secondHandle);

    // The device manager's address filters of a text import: the word operation's addresses are words,
    // the address every other operation writes is a bit.
    static constexpr int kBitAddressFilter = 3;
    static constexpr int kWordAddressFilter = 1;
    static int OperatedAddressFilter(int32_t operationCode)
    {
        return operationCode == kWordOperation ? kWordAddressFilter : kBitAddressFilter;
    }

    // The class running number of this form's file kind code; 0 for another code.
    uint16_t NextNumber();
    static void ResetNumbers();

    // attributes, as stored
    BlockHeader m_Header = {0, kBitOperationCode, 0};
    uint32_t m_CommentCheck = 0;    // the bit operation's 32-bit flag
    int16_t m_WordCommentCheck = 0; // the word operation's 16-bit flag and its constant
    int16_t m_WordConstant = 10;
    BitOperationBlock m_Operation;
    UsedTagEntry m_OperatedBit;
    BitOptionBlock m_Option;
    WordOperationBlock m_Word;
    std::array<UsedTagEntry, 4> m_WordAddresses; // word, second, third and fourth address

private:
    bool IsOperation4Bit() const;
};
