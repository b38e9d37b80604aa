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

    // The printed report's names of the bit operation; the target is the kind's main address.
    uint32_t& BitOperationKind() { return m_field1[0]; }
    uint32_t& SecondAddressHandle() { return m_field1[1]; }
    uint8_t& Value4204() { return m_field2[0]; }
    uint8_t& Value4205() { return m_field2[1]; }

    // The names the screen files give the same fields: the operation (0 to 4 bit operations, 5 the
    // word operation), the operated bit (or the word operation's second address), the word
    // operation's address and count, the option byte and the comment check.
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_field20[0]); }
    uint32_t& OperationAddress() { return m_field1[0]; }
    uint32_t& WordAddress() { return m_field1[1]; }
    uint8_t& WordCount() { return m_field2[0]; }
    uint8_t& OperationOption() { return m_field2[1]; }
    uint32_t& CommentCheck() { return m_CommentFlag; }
    uint32_t& ButtonAddressMode() { return m_field19[0]; } // 2: the panel reads the button's address

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    std::array<uint8_t, 2> m_field2 = {1, 1};
    int32_t m_ButtonMode = 2; // 2 or 3, kept by the screen file in the button's flag byte
};

#pragma pack(pop)
