// The alarm log of format 2.90 (kind 514, stored part code 31): the 2.70 record, whose 16-bit word at the
// head of the list block is the part's design number, which a load gives to both of the editor's design
// numbers; but that a 2.90 save takes that word from the first design number.
#pragma once
#include "Format270/Records/CAlarmLogFileRecord.h"

namespace ser290
{
class CAlarmLogFileRecord : public ser270::CAlarmLogFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
} // namespace ser290
