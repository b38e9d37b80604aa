// The alarm log of format 2.90 (kind 514, stored part code 31): the 2.70 record, but that the 16-bit word
// at the head of the list block is the part's design number, where 2.70 keeps the log's part value there.
// A load gives it to both of the editor's design numbers before the list layer's design is applied, so
// that the part keeps its complex design; a save stores the first. The part value, which 2.90 does not
// store, stays as the editor record holds it.
#pragma once
#include "Format270/Records/CAlarmLogFileRecord.h"

namespace ser290
{
class CAlarmLogFileRecord : public ser270::CAlarmLogFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser290
