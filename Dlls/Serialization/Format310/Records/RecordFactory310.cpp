/*
 * Derives the 3.10 record table from the 3.30 one by dropping and setting rows, once, on the first
 * call of Format310Records(); later calls return the same table.
 */
#include "Format310/Records/RecordFactory310.h"

#include "Format310/Records/CBitButtonFileRecord.h"
#include "Format310/Records/CCalendarFileRecord.h"
#include "Format330/Records/RecordFactory330.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser310
{
namespace
{
// The 3.30 kinds this format has no record of (the composites and their members of their own).
const int32_t kKindsNotStored[] = {
    TYPE_MULTI_BUTTON,
    TYPE_MULTI_FUNCTION_COMMAND,
    TYPE_KEY_COMMAND,
    TYPE_SCRIPT_BUTTON,
};

ser410::CRecordFactory Rows310()
{
    // Edits a local copy, so the 3.30 table keeps its composite rows.
    ser410::CRecordFactory factory = ser330::Format330Records();
    for (int32_t typeCode : kKindsNotStored)
        factory.RemoveRow(typeCode);
    // Set after the copy, so these two kinds make the 3.10 classes rather than the 3.30 ones.
    factory.SetRow(ser410::RecordFactoryRowOf<CBitButtonFileRecord, BitButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CCalendarFileRecord, CalendarRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format310Records()
{
    static const ser410::CRecordFactory factory = Rows310();
    return factory;
}
} // namespace ser310
