// The alarm list display of format 2.30 (kind code 29, editor type 513): the 2.60 display's bytes. 2.30
// has no entry-bits switch: every stored alarm word is the editor's, so a display with alarm words has
// the switch on.
#pragma once
#include "Format260/Records/CAlarmListDisplayFileRecord.h"

namespace ser230
{
class CAlarmListDisplayFileRecord : public ser260::CAlarmListDisplayFileRecord
{
public:
    void Serialize(CArchive& ar) override;
};
} // namespace ser230
