// A formatted text of at most 63 characters held in the object itself: the numbers, section names and
// keys that a section file writes by the ten thousand cost no allocation of their own.
#pragma once
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>

class ShortText
{
public:
    static constexpr int kCapacity = 64;

    // printf-style; a longer result is cut to the capacity.
    explicit ShortText(LPCSTR format, ...)
    {
        va_list args;
        va_start(args, format);
        const int written = _vsnprintf(m_text, kCapacity, format, args);
        va_end(args);
        m_text[kCapacity - 1] = '\0';
        m_length = written < 0 || written >= kCapacity ? kCapacity - 1 : written;
    }

    // The same text as "%d" gives, without the format's parse.
    static ShortText Decimal(int value) { return Numbered("", value); }
    // The prefix (cut to 50 characters) followed by the value as "%d" gives it: "M%d" of a section name.
    static ShortText Numbered(LPCSTR prefix, int value)
    {
        ShortText text;
        while (*prefix != '\0' && text.m_length < kCapacity - 14)
            text.m_text[text.m_length++] = *prefix++;
        char digits[12];
        int count = 0;
        uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        do
        {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            text.m_text[text.m_length++] = '-';
        while (count > 0)
            text.m_text[text.m_length++] = digits[--count];
        text.m_text[text.m_length] = '\0';
        return text;
    }

    operator LPCSTR() const { return m_text; }
    LPCSTR c_str() const { return m_text; }
    int GetLength() const { return m_length; }

private:
    ShortText() = default;

    char m_text[kCapacity];
    int m_length = 0;
};
