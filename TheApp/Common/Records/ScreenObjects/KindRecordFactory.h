// The data record of each screen-object kind by type code, new and default-constructed: what copies
// are filled from with GetRecord. The arc and the pie share one class; a code without a record class
// (the script command, group frames) makes none.
#pragma once
#include <cstdint>
#include <memory>

class ScreenObjectRecord;

class KindRecordFactory
{
public:
    // A new record of the kind's class; null for a code without one.
    static std::unique_ptr<ScreenObjectRecord> Create(int32_t typeCode);
};
