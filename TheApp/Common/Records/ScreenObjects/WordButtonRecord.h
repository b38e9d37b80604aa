// The record of a word button: sixteen words with the meaning of word-command values (the second
// is WriteMode, the operand-is-address flag), from which a multi button taking it over builds its
// word-command sub-operation; then the button mode the screen file keeps in the button's flag byte.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class WordButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    WordButtonRecord();
    WordButtonRecord(const WordButtonRecord& source) = default;
    WordButtonRecord& operator=(const WordButtonRecord& source) = default;
    ~WordButtonRecord() override;

    // operations
    virtual WordButtonRecord& CopyFrom(const WordButtonRecord& source);

    // The names the screen files give the words, in the word command's terms; the two values are
    // doubles over two words each.
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_PartsOption1); }
    uint32_t& CommentFlag() { return m_CommentFlag; }
    uint32_t& DataType() { return m_DataType; }
    uint32_t& OperandIsAddress() { return m_WriteMode; }
    double FirstValue() const;
    void SetFirstValue(double value);
    uint32_t& SourceAddress() { return m_ValueAddress; }
    uint32_t& DestinationAddress() { return m_TargetAddress; }
    uint32_t& OperandAddress() { return m_OperandAddress; }
    uint32_t& FirstExtraFlag() { return m_FirstExtraAddressFlag; }
    uint32_t& SecondExtraFlag() { return m_SecondExtraAddressFlag; }
    uint32_t& HexadecimalFlag() { return m_SpareWord; }
    uint32_t& FirstExtraAddress() { return m_FirstExtraAddress; }
    uint32_t& SecondExtraAddress() { return m_SecondExtraAddress; }
    uint32_t& WordsPerItem() { return m_Kind5RepeatCount; }
    uint32_t& ItemCount() { return m_Kind0RepeatCount; }
    double SecondValue() const;
    void SetSecondValue(double value);

    // attributes
    uint32_t m_DataType = 0;
    uint32_t m_WriteMode = 0;
    std::array<uint32_t, 2> m_ConstantWords1And2 = {}; // the given value's first words
    uint32_t m_ValueAddress = 0; // read when the value source is 1
    uint32_t m_TargetAddress = 0; // the first word the button writes
    uint32_t m_OperandAddress = 0;
    uint32_t m_FirstExtraAddressFlag = 0;
    uint32_t m_SecondExtraAddressFlag = 0;
    uint32_t m_SpareWord = 0;
    uint32_t m_FirstExtraAddress = 0;
    uint32_t m_SecondExtraAddress = 0;
    // The word counts of operation kinds 5 and 0 multiply by these while the extended settings are on.
    uint32_t m_Kind5RepeatCount = 1;
    uint32_t m_Kind0RepeatCount = 1;
    std::array<uint32_t, 2> m_ConstantWords3And4 = {}; // the given value's last words
    int32_t m_ButtonMode = 2; // 2 or 3
};

#pragma pack(pop)

static_assert(sizeof(WordButtonRecord) == 870, "WordButtonRecord layout");
