#include "SideFiles/TextSetFile.h"

#include <algorithm>
#include <cstring>

namespace TextSetFile
{
namespace
{
constexpr int64_t kEntryBytes = 8;
// The data area's offset of a file of no message: the size word and index entry 0.
constexpr int64_t kNoMessage = 12;

struct Entry
{
    int16_t number;
    uint8_t attribute;
    uint8_t font;
    int32_t offset;
};
static_assert(sizeof(Entry) == kEntryBytes, "index entry");

template <typename T> T At(const std::vector<uint8_t>& bytes, int64_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The text from start up to end (or the longest a text takes), cut at its first zero byte.
CString TextBetween(const std::vector<uint8_t>& bytes, int64_t start, int64_t end)
{
    const int64_t span = std::min<int64_t>(std::max<int64_t>(end - start, 0), kLongestText);
    const auto* first = reinterpret_cast<const char*>(bytes.data() + start);
    const auto length = static_cast<int>(strnlen(first, static_cast<size_t>(span)));
    return CString(first, length);
}
} // namespace

bool Parse(const std::vector<uint8_t>& bytes, std::vector<BankMessage>& messages)
{
    messages.clear();
    const auto size = static_cast<int64_t>(bytes.size());
    if (size < 4)
        return false;
    const int64_t data = At<int32_t>(bytes, 0);
    if (data < kNoMessage || (data - 4) % kEntryBytes != 0 || data + 4 > size)
        return false;
    const int64_t count = (data - kNoMessage) / kEntryBytes;
    for (int64_t k = 1; k <= count; ++k)
    {
        const auto entry = At<Entry>(bytes, 4 + k * kEntryBytes);
        const int64_t start = data + entry.offset;
        if (entry.offset < 0 || start > size)
            return false;
        const int64_t end = k < count ? data + At<Entry>(bytes, 4 + (k + 1) * kEntryBytes).offset : size;
        BankMessage message;
        message.number = static_cast<uint16_t>(entry.number);
        message.colourCode = entry.attribute;
        message.fontCode = entry.font;
        message.text = TextBetween(bytes, start, std::min(end, size));
        messages.push_back(message);
    }
    return true;
}
} // namespace TextSetFile
