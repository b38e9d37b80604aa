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
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_field20[0]); }
    uint32_t& CommentFlag() { return m_CommentFlag; }
    int32_t& DataType() { return m_field1[0]; }
    int32_t& OperandIsAddress() { return m_field1[1]; }
    double FirstValue() const;
    void SetFirstValue(double value);
    uint32_t& SourceAddress() { return reinterpret_cast<uint32_t&>(m_field1[4]); }
    uint32_t& DestinationAddress() { return reinterpret_cast<uint32_t&>(m_field1[5]); }
    uint32_t& OperandAddress() { return reinterpret_cast<uint32_t&>(m_field1[6]); }
    int32_t& FirstExtraFlag() { return m_field1[8]; }
    int32_t& SecondExtraFlag() { return m_field1[9]; }
    int32_t& HexadecimalFlag() { return m_field1[10]; }
    uint32_t& FirstExtraAddress() { return reinterpret_cast<uint32_t&>(m_field1[11]); }
    uint32_t& SecondExtraAddress() { return reinterpret_cast<uint32_t&>(m_field1[12]); }
    uint32_t& WordsPerItem() { return m_Kind5RepeatCount; }
    uint32_t& ItemCount() { return m_WriteMode; }
    double SecondValue() const;
    void SetSecondValue(double value);

    // attributes
    std::array<int32_t, 13> m_field1 = {0, 0, 0, 0, 0, 0, 0, -1};
    uint32_t m_Kind5RepeatCount = 1;
    uint32_t m_WriteMode = 1; // 0 or 1
    std::array<uint32_t, 2> m_ConstantWords3And4 = {};
    std::array<CString, 5> m_Texts;
};

#pragma pack(pop)
