/*
 * Appends values and length-prefixed runs to a byte vector and reads them back, with each reader
 * checking the remaining bytes before it moves the offset.
 */
#include "PictureDataBytes.h"

#include <cstring>

namespace PictureDataBytes
{
void Append(std::vector<uint8_t>& file, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size);
}

void AppendValue(std::vector<uint8_t>& file, uint32_t value)
{
    Append(file, &value, sizeof value);
}

void AppendText(std::vector<uint8_t>& file, const std::string& text)
{
    AppendValue(file, static_cast<uint32_t>(text.size()));
    Append(file, text.data(), text.size());
}

bool ReadValue(const std::vector<uint8_t>& file, size_t& at, uint32_t& value)
{
    // Testing at first keeps the unsigned subtraction from wrapping.
    if (at > file.size() || file.size() - at < sizeof value)
        return false;
    std::memcpy(&value, file.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

bool ReadText(const std::vector<uint8_t>& file, size_t& at, std::string& text)
{
    // A copy moves ahead, so a text cut off after its length leaves at unmoved. From 10, a text of
    // 5 bytes ends at 19.
    size_t next = at;
    uint32_t length = 0;
    if (!ReadValue(file, next, length) || !Skip(file, next, length))
        return false;
    text.assign(reinterpret_cast<const char*>(file.data() + at + sizeof length), length);
    at = next;
    return true;
}

bool Skip(const std::vector<uint8_t>& file, size_t& at, uint32_t length)
{
    if (at > file.size() || file.size() - at < length)
        return false;
    at += length;
    return true;
}
} // namespace PictureDataBytes
