// The bytes of a small binary side file, built field by field (little-endian, no padding) before the
// file is written whole, and read back field by field with every read checked against the bytes
// there are, so that a count or an offset past the end is found, never followed.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "Format470/ProjectFileBlocks.h"

class LittleEndianImage
{
public:
    LittleEndianImage& U8(uint8_t value) { return Append(value); }
    LittleEndianImage& I16(int16_t value) { return Append(value); }
    LittleEndianImage& U16(uint16_t value) { return Append(value); }
    LittleEndianImage& I32(int32_t value) { return Append(value); }
    LittleEndianImage& Address(const TagRefSpec& value) { return Append(value); }
    LittleEndianImage& Zeros(size_t count)
    {
        m_bytes.append(count, '\0');
        return *this;
    }
    LittleEndianImage& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }
    uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }

private:
    template <class T> LittleEndianImage& Append(const T& value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
        return *this;
    }
    std::string m_bytes;
};

// Reads fields of a whole file at a position; a read past the end fails and leaves the value alone.
class LittleEndianReader
{
public:
    explicit LittleEndianReader(const std::string& bytes) : m_bytes(bytes) {}

    uint64_t Size() const { return m_bytes.size(); }
    // True when [offset, offset + length) lies inside the bytes.
    bool Holds(uint64_t offset, uint64_t length) const
    {
        return offset <= Size() && length <= Size() - offset;
    }
    template <class T> bool Read(uint64_t offset, T& value) const
    {
        if (!Holds(offset, sizeof(T)))
            return false;
        std::memcpy(&value, m_bytes.data() + offset, sizeof(T));
        return true;
    }
    bool ReadBytes(uint64_t offset, uint64_t length, std::string& bytes) const
    {
        if (!Holds(offset, length))
            return false;
        bytes.assign(m_bytes, static_cast<size_t>(offset), static_cast<size_t>(length));
        return true;
    }

private:
    const std::string& m_bytes;
};
