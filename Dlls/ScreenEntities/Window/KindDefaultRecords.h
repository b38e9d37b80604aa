// The default record of each part kind group and of the text figure, that new parts copy their
// appearance settings from, with the fields each kind stores and takes. The ready flag is 1 while
// the records exist; kinds without a default (510, the commands, the figures other than 13) answer
// no record and are accepted by every operation without change. Each group also keeps the size a part
// of its kinds takes when it is placed by a click, where the kind's own creation gives it none.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Window/KindDefaultField.h"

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
    // The width and height a part of the kind placed by a click takes; 0, 0 where its own creation
    // gives the size (the commands, the picture display, the text figure) or it is built from a design.
    SIZE PlacedSizeOf(int32_t typeCode) const;

    // operations; each answers 0 while the records are missing, else 1
    // The kind's stored fields from the record into its default.
    int StoreDefaults(int32_t typeCode, const DataRecord& record);
    // The kind's fields from its default into the record.
    int TakeDefaults(int32_t typeCode, DataRecord& record) const;
    // The design words of the record aligned with its kind's default (the kind is the record's own
    // type code); changed becomes 1 when any differed, and a changed of 1 on entry forces the copy.
    int SyncDesignWords(DataRecord& record, int32_t& changed) const;

    enum class Condition
    {
        Always,
        SourceIsZero,      // the record's DesignSource is 0
        SourceIsZeroOrOne, // the record's DesignSource is 0 or 1
        NotZero,           // the field's own value is not 0
        NotMinusOne,       // the field's own value is not -1
    };
    struct FieldRule
    {
        KindDefaultField field;
        Condition condition;
    };

private:
    struct Group
    {
        std::vector<int32_t> typeCodes;
        std::unique_ptr<DataRecord> record;
        std::vector<FieldRule> stored;       // record to default, each under its condition
        std::vector<KindDefaultField> taken; // default to record, unconditionally
        SIZE placed;                         // the size of a part placed by a click
        // A source other than 0 or 1 puts the default back on its kind's standard design.
        bool resetsOtherSources = false;
    };

    const Group* GroupOf(int32_t typeCode) const;
    static int SyncWithLampState(const DataRecord& defaults, DataRecord& record, int32_t& changed);

    std::vector<Group> m_groups;
    int32_t m_ready = 0;
};
