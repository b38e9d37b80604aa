/*
 * Keeps one station's records and names in two parallel lists, with a table from tag number to
 * position, and serializes them as header, records and names. Records are written in their current
 * order, so Sort has to come before AppendBytes when the file must be ascending.
 */
#include "TagInfo/NativeTagGroup.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace
{
constexpr uint32_t kHeaderSize = 16;
// One slot for each 16-bit value, so any tag number is a valid index.
constexpr size_t kTagNumbers = 65536;

// Low byte first: 0x1234 is stored as 34 12.
void AppendU16(std::vector<uint8_t>& file, uint16_t value)
{
    file.push_back(static_cast<uint8_t>(value));
    file.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& file, uint32_t value)
{
    AppendU16(file, static_cast<uint16_t>(value));
    AppendU16(file, static_cast<uint16_t>(value >> 16));
}
} // namespace

NativeTagGroup::NativeTagGroup() : m_positions(kTagNumbers, -1) {}

void NativeTagGroup::Put(const NativeTagRecord& record, const std::string& name)
{
    // A reference, so the assignment below also enters the new position in the table.
    int32_t& position = m_positions[record.TagNumber];
    if (position >= 0)
    {
        m_records[position] = record;
        m_names[position] = name;
        return;
    }
    position = static_cast<int32_t>(m_records.size());
    m_records.push_back(record);
    m_names.push_back(name);
}

void NativeTagGroup::Sort()
{
    std::vector<size_t> order(m_records.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return m_records[a].TagNumber < m_records[b].TagNumber; });
    std::vector<NativeTagRecord> records;
    std::vector<std::string> names;
    records.reserve(order.size());
    names.reserve(order.size());
    for (size_t index : order)
    {
        // Names and positions must move with the records, or lookups would hit another tag.
        m_positions[m_records[index].TagNumber] = static_cast<int32_t>(records.size());
        records.push_back(m_records[index]);
        names.push_back(std::move(m_names[index]));
    }
    m_records.swap(records);
    m_names.swap(names);
}

uint32_t NativeTagGroup::StoredSize() const
{
    uint32_t size = kHeaderSize + static_cast<uint32_t>(m_records.size() * sizeof(NativeTagRecord));
    // Must match AppendBytes, which stores exactly NameLength bytes a name.
    for (const NativeTagRecord& record : m_records)
        size += record.NameLength;
    return size;
}

void NativeTagGroup::AppendBytes(std::vector<uint8_t>& file, const uint8_t* usedFlags) const
{
    const uint32_t count = static_cast<uint32_t>(m_records.size());
    const uint32_t nameArea = kHeaderSize + count * static_cast<uint32_t>(sizeof(NativeTagRecord));
    AppendU16(file, static_cast<uint16_t>(count));
    AppendU16(file, 0);
    AppendU32(file, count == 0 ? 0 : kHeaderSize);
    AppendU32(file, count == 0 ? 0 : nameArea);
    AppendU32(file, 0);
    // Offsets count from the group's start: with two records names begin at 16 + 48 = 64, and a
    // first name of 10 bytes puts the second at 74.
    uint32_t nameOffset = nameArea;
    for (const NativeTagRecord& record : m_records)
    {
        NativeTagRecord written = record;
        written.TagNumber = usedFlags[record.TagNumber] != 0 ? record.TagNumber : 0;
        written.NameReference = written.TagNumber == 0 ? 0 : nameOffset;
        // Advances for unused numbers too, since their name bytes are still written below.
        nameOffset += record.NameLength;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&written);
        file.insert(file.end(), bytes, bytes + sizeof(written));
    }
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        std::string stored = m_names[i];
        // Pads with zeros or cuts to the length the offsets were computed from.
        stored.resize(m_records[i].NameLength, '\0');
        file.insert(file.end(), stored.begin(), stored.end());
    }
}
