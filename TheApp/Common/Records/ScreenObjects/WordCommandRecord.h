// The record of the word command part and of a word sub-operation: the operation's data type,
// values and addresses in option words, and five texts. The two values are doubles over two words
// each (the constant words 1 and 2, and 3 and 4).
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class WordCommandRecord : public PartsRecord
{
public:
    // construction
    WordCommandRecord();
    WordCommandRecord(const WordCommandRecord& source) = default;
    WordCommandRecord& operator=(const WordCommandRecord& source) = default;
    ~WordCommandRecord() override;

    // operations: copies every member, the texts included
    virtual WordCommandRecord& CopyFrom(const WordCommandRecord& source);

    // The names the screen files give the option words; the operation code is the parts level's.
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_PartsOption1); }
    uint32_t& CommentFlag() { return m_CommentFlag; }
    int32_t& DataType() { return m_DataType; }
    int32_t& OperandIsAddress() { return m_WriteMode; }
    double FirstValue() const;
    void SetFirstValue(double value);
    uint32_t& SourceAddress() { return m_ValueAddress; }
    uint32_t& DestinationAddress() { return m_TargetAddress; }
    uint32_t& OperandAddress() { return m_OperandAddress; }
    int32_t& FirstExtraFlag() { return m_FirstExtraAddressFlag; }
    int32_t& SecondExtraFlag() { return m_SecondExtraAddressFlag; }
    int32_t& HexadecimalFlag() { return m_SecondSpareWord; }
    uint32_t& FirstExtraAddress() { return m_FirstExtraAddress; }
    uint32_t& SecondExtraAddress() { return m_SecondExtraAddress; }
    uint32_t& WordsPerItem() { return m_Kind5RepeatCount; }
    uint32_t& ItemCount() { return m_Kind0RepeatCount; }
    double SecondValue() const;
    void SetSecondValue(double value);

    // attributes
    int32_t m_DataType = 0;
    int32_t m_WriteMode = 0; // 1: the value comes from the value address, 0: the constant words
    std::array<int32_t, 2> m_ConstantWords1And2 = {};
    uint32_t m_ValueAddress = 0;
    uint32_t m_TargetAddress = 0; // the first word the command writes
    uint32_t m_OperandAddress = 0;
    int32_t m_SpareWord = -1;
    int32_t m_FirstExtraAddressFlag = 0;
    int32_t m_SecondExtraAddressFlag = 0;
    int32_t m_SecondSpareWord = 0;
    uint32_t m_FirstExtraAddress = 0;
    uint32_t m_SecondExtraAddress = 0;
    uint32_t m_Kind5RepeatCount = 1;
    uint32_t m_Kind0RepeatCount = 1;
    std::array<uint32_t, 2> m_ConstantWords3And4 = {};
    std::array<CString, 5> m_Texts;
};

#pragma pack(pop)

static_assert(sizeof(WordCommandRecord) == 854, "WordCommandRecord layout");
