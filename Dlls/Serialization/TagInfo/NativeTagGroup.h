// The records of one station in the native tag table, each with its stored name (empty for a tag the
// project does not use), at most one record a tag number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TagInfo/NativeTagRecord.h"

class NativeTagGroup
{
public:
    // Construction
    NativeTagGroup();

    // Attributes
    size_t Count() const { return m_records.size(); }
    const NativeTagRecord& Record(size_t index) const { return m_records[index]; }
    const std::string& Name(size_t index) const { return m_names[index]; }
    bool Holds(uint16_t tagNumber) const { return m_positions[tagNumber] >= 0; }

    // Operations
    // Replaces the record of the tag number, or appends it when there is none.
    void Put(const NativeTagRecord& record, const std::string& name);
    // Ascending by tag number; numbers are unique, so any sort gives the one order.
    void Sort();
    // The group as the file holds it: header, records, names. usedFlags (one byte a tag number)
    // say which numbers are written; the others are written as 0 without a name reference.
    void AppendBytes(std::vector<uint8_t>& file, const uint8_t* usedFlags) const;
    uint32_t StoredSize() const;

private:
    std::vector<NativeTagRecord> m_records;
    std::vector<std::string> m_names;
    std::vector<int32_t> m_positions; // by tag number, -1 for none
};
