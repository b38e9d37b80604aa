// The calendar of format 3.10 (kind 520): the 2.70 record (the extended parts' head, no display
// condition, the 28-byte display block of packed components, the parts colour stored whatever the
// design and read back but for "no colour") with the head's revision 1 and the level blocks of the
// profile, but a weekday outside 0 to 6 leaves its byte as it was.
#pragma once
#include "Format270/Records/CCalendarFileRecord.h"

namespace ser310
{
class CCalendarFileRecord : public ser270::CCalendarFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
} // namespace ser310
