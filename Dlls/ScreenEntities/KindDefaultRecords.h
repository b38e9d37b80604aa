// The default record of each part kind group and of the text figure, that new parts copy their
// appearance settings from. The ready flag is 1 while the records exist; kinds without a default
// (510, the commands, the figures other than 13) answer no record.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class DataRecord;

class KindDefaultRecords
{
public:
    // construction: every default record with its constructor's values
    KindDefaultRecords();
    ~KindDefaultRecords();
    KindDefaultRecords(const KindDefaultRecords&) = delete;
    KindDefaultRecords& operator=(const KindDefaultRecords&) = delete;

    // attributes
    int32_t IsReady() const { return m_ready; }
    // The default shared by the type code's group; null when the kind has none.
    DataRecord* RecordOf(int32_t typeCode) const;

private:
    struct Group
    {
        std::vector<int32_t> typeCodes;
        std::unique_ptr<DataRecord> record;
    };

    std::vector<Group> m_groups;
    int32_t m_ready = 0;
};
