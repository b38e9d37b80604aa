// The fields of the project's picture data file: 32-bit little-endian values and byte runs appended to
// the file's bytes, and read back from an offset that each read advances; a read that would run past
// the bytes answers false and leaves the offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PictureDataBytes
{
void Append(std::vector<uint8_t>& file, const void* data, size_t size);
void AppendValue(std::vector<uint8_t>& file, uint32_t value);
// A text or a byte run as its length and its bytes.
void AppendText(std::vector<uint8_t>& file, const std::string& text);
bool ReadValue(const std::vector<uint8_t>& file, size_t& at, uint32_t& value);
bool ReadText(const std::vector<uint8_t>& file, size_t& at, std::string& text);
bool Skip(const std::vector<uint8_t>& file, size_t& at, uint32_t length);
} // namespace PictureDataBytes
