// The stored bytes format 2.20 adds to the 2.00 records, field by field from the record classes'
// tables (ExpectedBytes), never from a reader: the trigger block (12 bytes; under selector 2 the
// compiled expression, its text length and value and the padded text), the commands' 12-byte lead
// before it, and the 32-bit value the buttons keep after their texts and the inputs after their blocks.
#pragma once
#include <cstdint>
#include <string>

#include "ExpectedBytes.h"

namespace golden220
{
struct Trigger
{
    uint8_t device = 2;
    uint8_t bit = 255;
    uint32_t number = 20;
    uint8_t selector = 4;
    uint8_t condition = 1;
    std::string compiled;      // selector 2: the compiled expression (N bytes)
    std::string text;          // selector 2: the text, then zeros up to the stored length
    uint16_t textLength = 0;   // L, the zero bytes counted
    uint16_t textValue = 0x1234;
    uint32_t countOverride = 0; // nonzero: the N the block states in place of the compiled size
};

inline std::string TriggerBytes(const Trigger& t)
{
    ExpectedBytes bytes;
    if (t.selector == 2)
        bytes.U32(t.countOverride != 0 ? t.countOverride : static_cast<uint32_t>(t.compiled.size()));
    else
        bytes.U8(t.device).U8(0xEE).U8(t.bit).U8(0xEE);
    bytes.U32(t.number).U8(t.selector).U8(0xEE).U8(t.condition).U8(0xEE);
    if (t.selector != 2)
        return bytes.Bytes();
    std::string text = t.text;
    text.resize(t.textLength, '\0');
    return bytes.Raw(t.compiled).U16(t.textLength).U16(t.textValue).Raw(text).Bytes();
}

// The lead of a data part or command header: length 12, category 2, the count, two reserved words.
inline std::string CommandLeadBytes()
{
    return ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).Bytes();
}

inline std::string CommandBytes(const Trigger& trigger, const std::string& tail)
{
    return CommandLeadBytes() + TriggerBytes(trigger) + tail;
}

constexpr uint32_t kKeptValue = 0xA5A5A5A5;

inline std::string KeptValue()
{
    return ExpectedBytes().U32(kKeptValue).Bytes();
}
} // namespace golden220
