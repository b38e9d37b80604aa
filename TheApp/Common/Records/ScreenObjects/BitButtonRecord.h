// The record of the bit button part: two words and two flags after the button level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class BitButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    BitButtonRecord();
    BitButtonRecord(const BitButtonRecord& source) = default;
    BitButtonRecord& operator=(const BitButtonRecord& source) = default;
    ~BitButtonRecord() override;

    // operations
    virtual BitButtonRecord& CopyFrom(const BitButtonRecord& source);

    // The printed report's names of the bit operation: the kind is the operation code's word.
    uint32_t& BitOperationKind() { return m_PartsOption1; }
    uint32_t& TargetAddressHandle() { return m_TargetAddress; }
    uint32_t& SecondAddressHandle() { return m_SourceAddress; }
    uint8_t& Value4204() { return m_SourceWordCount; }
    uint8_t& Value4205() { return m_SecondByte; }

    // The names the screen files give the same fields: the operation (0 to 4 bit operations, 5 the
    // word operation), the operated bit (or the word operation's second address), the word
    // operation's address and count, the option byte and the comment check.
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_PartsOption1); }
    uint32_t& OperationAddress() { return m_TargetAddress; }
    uint32_t& WordAddress() { return m_SourceAddress; }
    uint8_t& WordCount() { return m_SourceWordCount; }
    uint8_t& OperationOption() { return m_SecondByte; }
    uint32_t& CommentCheck() { return m_CommentFlag; }
    uint32_t& ButtonAddressMode() { return m_InputFlag; } // 2: the panel reads the button's address

    // attributes
    uint32_t m_TargetAddress = 0; // the bit the button operates
    uint32_t m_SourceAddress = 0; // read by operation kind 5
    uint8_t m_SourceWordCount = 1; // words read at the source address
    uint8_t m_SecondByte = 1;
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte
};

#pragma pack(pop)

static_assert(sizeof(BitButtonRecord) == 816, "BitButtonRecord layout");
