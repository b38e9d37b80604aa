/*
 * Converts codes between the record's stored bytes and the editor through functions that share no
 * state. Values outside the listed ones are not reported as errors: each conversion falls back to
 * a fixed substitute such as 255, -1 or 1. The bit setters change only their own bits, so several
 * settings can share one byte.
 */
#include "Records/PartBases/RecordCodes.h"

namespace
{
int LowByte(int value)
{
    return value & 0xFF;
}

bool IsLineWidth(int value)
{
    return value == 1 || value == 2 || value == 3 || value == 5;
}

struct Range
{
    double low;
    double high;
};
} // namespace

// Undoes IncrementCode for 1 to 3; 1 and every unlisted code give 0. Only the low byte counts, so
// 258 is taken as 2 and gives 1.
int DecrementCode(int value)
{
    const int code = LowByte(value);
    return code == 2 ? 1 : code == 3 ? 2 : 0;
}

int IncrementCode(int value)
{
    const int code = LowByte(value);
    return code == 1 ? 2 : code == 2 ? 3 : 1;
}

int KeepListedCodeToModel(int value)
{
    const int code = LowByte(value);
    return code == 1 || code > 8 ? 1 : code;
}

int KeepListedCodeToRecord(int value)
{
    const int code = LowByte(value);
    return code <= 8 ? code : 1;
}

uint8_t LineStyleToRecord(int editorValue)
{
    return editorValue >= 0 && editorValue <= 5 ? static_cast<uint8_t>(editorValue + 1) : 255;
}

int LineStyleToModel(uint8_t stored)
{
    return stored >= 1 && stored <= 6 ? stored - 1 : -1;
}

uint8_t LineWidthToRecord(int editorValue)
{
    return IsLineWidth(editorValue) ? static_cast<uint8_t>(editorValue) : 255;
}

int LineWidthToModel(uint8_t stored)
{
    return IsLineWidth(stored) ? stored : -1;
}

// The table is indexed by the editor code less one, so 2 stores 7 and 6 stores 8. A code outside 1
// to 11 stores 1, which PatternToModel reads back as 1.
uint8_t PatternToRecord(int editorValue)
{
    static const uint8_t kStored[] = {0, 7, 2, 3, 4, 8, 9, 10, 11, 12, 13};
    return editorValue >= 1 && editorValue <= 11 ? kStored[editorValue - 1] : 1;
}

int PatternToModel(uint8_t stored)
{
    switch (stored)
    {
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    case 7:
        return 2;
    default:
        return stored >= 8 && stored <= 13 ? stored - 2 : 1;
    }
}

int ClampCode123(int value)
{
    return value == 1 || value == 2 ? value : 3;
}

uint8_t ClampCode123(uint8_t value)
{
    return value == 1 || value == 2 ? value : 3;
}

bool IsLowByteOne(int value)
{
    return value == 1;
}

bool IsLowByteOne(uint8_t value)
{
    return value == 1;
}

int GetTwoBitCode(uint8_t flags)
{
    switch (flags & 3)
    {
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

// A code outside 0 to 2 leaves the byte untouched, because GetTwoBitCode reads the bit pattern 3
// as 0.
void SetTwoBitCode(uint8_t& flags, int code)
{
    if (code < 0 || code > 2)
        return;
    flags = static_cast<uint8_t>((flags & ~3) | code);
}

bool GetBit1(uint8_t flags)
{
    return (flags & 2) != 0;
}

void SetBit1(uint8_t& flags, int value)
{
    flags = static_cast<uint8_t>(value == 1 ? flags | 2 : flags & ~2);
}

uint32_t SetDWordBit(uint32_t value, unsigned bit, bool flag)
{
    // Shifting a 32-bit value by 32 or more is undefined in C++, so such a bit number returns the
    // value unchanged.
    if (bit > 31)
        return value;
    const uint32_t mask = 1u << bit;
    return flag ? value | mask : value & ~mask;
}

uint8_t EncodeMessageFlags(int codeA, int codeB)
{
    uint8_t flags = codeA == 0 ? 0x00 : codeA == 2 ? 0x02 : codeA == 5 ? 0x09 : 0x01;
    if (codeB == 1)
        flags |= 0x10;
    else if (codeB == 4)
        flags |= 0x20;
    else if (codeB == 8)
        flags |= 0x90;
    return flags;
}

// Codes 5 and 8 add a second bit to that of code 1, so the second bit is tested inside the first:
// 0x99 gives A 5 and B 8, while 0x11 gives 1 and 1.
void DecodeMessageFlags(uint8_t flags, int& codeA, int& codeB)
{
    codeA = 0;
    if (flags & 0x01)
        codeA = (flags & 0x08) ? 5 : 1;
    else if (flags & 0x02)
        codeA = 2;
    codeB = 3;
    if (flags & 0x10)
        codeB = (flags & 0x80) ? 8 : 1;
    else if (flags & 0x20)
        codeB = 4;
}

bool CheckValueRange(int dataType, double value)
{
    static const Range kRanges[] = {
        {0, 65535},   {-32768, 32767},      {0, 4294967295.0},    {-2147483648.0, 2147483647.0},
        {-999, 9999}, {-9999999, 99999999}, {-9999999, 99999999},
    };
    // An unknown data type gets the range 0 to 0, so only the value 0 passes.
    const Range range = dataType >= 0 && dataType <= 6 ? kRanges[dataType] : Range{0, 0};
    return value >= range.low && value <= range.high;
}
