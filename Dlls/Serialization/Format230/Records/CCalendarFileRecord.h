// The calendar of format 2.30 (kind code 17, editor type 520): the 2.60 calendar's bytes, its two texts
// the other way round: the comment first, then the second text, with their one joint padding.
#pragma once
#include "Format260/Records/CCalendarFileRecord.h"

namespace ser230
{
class CCalendarFileRecord : public ser260::CCalendarFileRecord
{
public:
    void Serialize(CArchive& ar) override;
};
} // namespace ser230
