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
    int32_t& OperationCode() { return reinterpret_cast<int32_t&>(m_field20[0]); }
    uint32_t& CommentFlag() { return m_CommentFlag; }
    uint32_t& DataType() { return m_DataType; }
    uint32_t& OperandIsAddress() { return m_WriteMode; }
    double FirstValue() const;
    void SetFirstValue(double value);
    uint32_t& SourceAddress() { return m_field3[2]; }
    uint32_t& DestinationAddress() { return m_field3[3]; }
    uint32_t& OperandAddress() { return m_field3[4]; }
    uint32_t& FirstExtraFlag() { return m_field3[5]; }
    uint32_t& SecondExtraFlag() { return m_field3[6]; }
    uint32_t& HexadecimalFlag() { return m_field3[7]; }
    uint32_t& FirstExtraAddress() { return m_field3[8]; }
    uint32_t& SecondExtraAddress() { return m_field3[9]; }
    uint32_t& WordsPerItem() { return m_field4[0]; }
    uint32_t& ItemCount() { return m_field4[1]; }
    double SecondValue() const;
    void SetSecondValue(double value);

    // attributes
    uint32_t m_DataType = 0;
    uint32_t m_WriteMode = 0;
    std::array<uint32_t, 10> m_field3 = {};
    std::array<uint32_t, 4> m_field4 = {1, 1, 0, 0};
    int32_t m_ButtonMode = 2; // 2 or 3
};

#pragma pack(pop)

static_assert(sizeof(WordButtonRecord) == 870, "WordButtonRecord layout");
