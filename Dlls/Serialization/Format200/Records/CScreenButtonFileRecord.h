// The screen button of format 2.00 (family 7, stored types 50, 70 and 71; editor kind 503): the button
// head, then the screen change 2.30 stores too (kind block, comment, the block of its stored type alone;
// Format230/Records/ActionBodies230.h). Type 50 knows the previous screen (-2) and the screen before
// it (-1), types 70 and 71 the fixed target 7000; type 71 opens at the button head's switch position.
// Any other stored type refuses the record.
#pragma once
#include "Format200/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ButtonsAndCommands/ScreenChangeKinds.h"

namespace ser200
{
class CScreenButtonFileRecord : public CButtonFileRecord<::CScreenButtonFileRecord>
{
public:
    // The editor's change kinds a 2.00 screen button names: 0 to 5 and 10.
    static constexpr uint32_t kChangeKinds = ScreenChangeKindsUpTo(5) | 1u << 10;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Change.ModeNumber(); }
};
} // namespace ser200
