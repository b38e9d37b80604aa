// The record of the bit command part: words, two flags and two texts after the parts level.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class BitCommandRecord : public PartsRecord
{
public:
    // construction
    BitCommandRecord();
    BitCommandRecord(const BitCommandRecord& source) = default;
    BitCommandRecord& operator=(const BitCommandRecord& source) = default;
    ~BitCommandRecord() override;

    // operations: copies every member, the two texts included
    virtual BitCommandRecord& CopyFrom(const BitCommandRecord& source);

    // The printed report's names of the bit operation: the kind is the operation code's word.
    uint32_t& BitOperationKind() { return m_PartsOption1; }
    uint32_t& TargetAddressHandle() { return m_TargetAddress; }
    uint32_t& SecondAddressHandle() { return m_SourceAddress; }
    uint8_t& Value4204() { return m_SourceWordCount; }
    uint8_t& Value4205() { return m_SecondCount; }

    // The names the screen files give the same fields (operation 3 is kept as 2).
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_PartsOption1); }
    uint32_t& OperationAddress() { return m_TargetAddress; }
    uint32_t& WordAddress() { return m_SourceAddress; }
    uint8_t& WordCount() { return m_SourceWordCount; }
    uint8_t& OperationOption() { return m_SecondCount; }
    uint32_t& CommentCheck() { return m_CommentFlag; }

    // attributes
    uint32_t m_TargetAddress = 0; // the bit the command writes
    uint32_t m_SourceAddress = 0; // read by operation kind 5
    int32_t m_SpareWord = -1;
    uint8_t m_SourceWordCount = 1; // words read at the source address
    uint8_t m_SecondCount = 1;
    std::array<CString, 2> m_Texts;
};

#pragma pack(pop)

static_assert(sizeof(BitCommandRecord) == 788, "BitCommandRecord layout");
