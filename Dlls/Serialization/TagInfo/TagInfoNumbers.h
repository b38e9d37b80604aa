// The numbers of a tag-information file as its readers take them from a text: the C library's
// conversions, which skip blanks, take a sign and stop at the first other character. A text of a few
// plain digits, which is what the files hold, is converted here without the library's call: a file
// holds several numbers a tag, and the library divides in 64 bits for each to watch for overflow.
#pragma once
#include <cstdint>
#include <cstdlib>

namespace TagInfoNumbers
{
// The value of a text of 1 to `most` digits of the base and nothing else; false for any other text.
inline bool ShortDigits(const char* text, int base, int most, uint32_t& value)
{
    value = 0;
    int count = 0;
    for (; text[count] != '\0'; ++count)
    {
        const char c = text[count];
        int digit = c >= '0' && c <= '9' ? c - '0' : -1;
        if (base == 16 && digit < 0)
            digit = c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0 || count == most)
            return false;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    return count > 0;
}

// strtoul in base 16.
inline uint32_t Hex(const char* text)
{
    uint32_t value = 0;
    return ShortDigits(text, 16, 7, value) ? value : static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
}

// strtol in base 10.
inline int32_t Decimal(const char* text)
{
    uint32_t value = 0;
    return ShortDigits(text, 10, 9, value) ? static_cast<int32_t>(value)
                                           : static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

// strtoul in base 10, kept in 32 bits: 4294967295 stands for -1.
inline int32_t UnsignedId(const char* text)
{
    uint32_t value = 0;
    return ShortDigits(text, 10, 9, value) ? static_cast<int32_t>(value)
                                           : static_cast<int32_t>(std::strtoul(text, nullptr, 10));
}

// atoi.
inline int32_t Integer(const char* text)
{
    uint32_t value = 0;
    return ShortDigits(text, 10, 9, value) ? static_cast<int32_t>(value) : std::atoi(text);
}

// A bit number: an empty text is no bit (255).
inline uint8_t Bit(const char* text)
{
    return *text == '\0' ? uint8_t{255} : static_cast<uint8_t>(Decimal(text));
}
} // namespace TagInfoNumbers
