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
// The data area's offset of a file of one message.
constexpr int64_t kOneMessage = kNoMessage + kEntryBytes;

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

// Whether the index lies inside the file. A clamping layout takes a D too small for a message as none
// and the whole entries before D; the other wants an index of whole entries and entry 0's zero word.
bool IndexFits(int64_t data, int64_t size, const Layout& layout)
{
    if (layout.clampsSpans)
        return data < kOneMessage || 4 + (data - 4) / kEntryBytes * kEntryBytes <= size;
    return data >= kNoMessage && (data - 4) % kEntryBytes == 0 && data + 4 <= size;
}

// Entry k's text offset from D: unsigned where the layout clamps, so no offset points before D.
int64_t OffsetOf(const std::vector<uint8_t>& bytes, int64_t k, const Layout& layout)
{
    const int64_t at = 4 + k * kEntryBytes + 4;
    return layout.clampsSpans ? At<uint32_t>(bytes, at) : At<int32_t>(bytes, at);
}
} // namespace

bool Parse(const std::vector<uint8_t>& bytes, std::vector<BankMessage>& messages, const Layout& layout)
{
    messages.clear();
    const auto size = static_cast<int64_t>(bytes.size());
    if (size < 4)
        return layout.clampsSpans;
    const int64_t data = layout.clampsSpans ? At<uint32_t>(bytes, 0) : At<int32_t>(bytes, 0);
    if (!IndexFits(data, size, layout))
        return false;
    const int64_t count = (data - kNoMessage) / kEntryBytes;
    for (int64_t k = 1; k <= count; ++k)
    {
        const int64_t start = data + OffsetOf(bytes, k, layout);
        if (!layout.clampsSpans && (start < data || start > size))
            return false;
        const int64_t end = k < count ? data + OffsetOf(bytes, k + 1, layout) : size;
        const auto entry = At<Entry>(bytes, 4 + k * kEntryBytes);
        BankMessage message;
        message.number = static_cast<uint16_t>(entry.number);
        message.colourCode = entry.attribute;
        message.fontCode = entry.font;
        message.text = TextBetween(bytes, std::min(start, size), std::min(end, size));
        messages.push_back(message);
    }
    return true;
}
} // namespace TextSetFile
