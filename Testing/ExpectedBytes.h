// Builds the bytes a stored layout should have, field by field from its layout table (widths,
// values, padded texts), so that an expected image never comes from the code under test.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

class ExpectedBytes
{
public:
    ExpectedBytes& U8(uint8_t value) { return Append(value); }
    ExpectedBytes& U16(uint16_t value) { return Append(value); }
    ExpectedBytes& I16(int16_t value) { return Append(value); }
    ExpectedBytes& U32(uint32_t value) { return Append(value); }
    ExpectedBytes& I32(int32_t value) { return Append(value); }
    ExpectedBytes& F32(float value) { return Append(value); }
    // A stored text: its characters, then 3 - (n mod 4) zero bytes and one more.
    ExpectedBytes& PaddedText(const std::string& text)
    {
        m_bytes += text;
        m_bytes.append(3 - text.size() % 4 + 1, '\0');
        return *this;
    }
    ExpectedBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // A text in a field of fixed width: cut to it, or filled with zero bytes.
    ExpectedBytes& Field(const std::string& text, size_t width)
    {
        std::string bytes = text.substr(0, width);
        bytes.resize(width, '\0');
        return Raw(bytes);
    }
    // A stored address: device, station, bit (255 the whole word), a zero byte, the 32-bit number.
    ExpectedBytes& TagRef(uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
    {
        return U8(device).U8(station).U8(bit).U8(0).U32(number);
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    template <typename T> ExpectedBytes& Append(T value)
    {
        char bytes[sizeof(T)];
        memcpy(bytes, &value, sizeof(T)); // the machine is little-endian, as the files are
        m_bytes.append(bytes, sizeof(T));
        return *this;
    }

    std::string m_bytes;
};
