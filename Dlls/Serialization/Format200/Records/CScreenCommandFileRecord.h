// The screen command of format 2.00 (family 2, stored types 50, 70 and 71; editor kind 523): the part
// header, then the screen button's screen change. Unlike the button, type 50 takes every target as a
// screen number (-1 and -2 too) and type 71 opens at (0, 0); a command is always on and occupies 20 by
// 20 dots from its anchor. Any other stored type refuses the record.
#pragma once
#include "Format200/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ButtonsAndCommands/ScreenChangeKinds.h"

namespace ser200
{
class CScreenCommandFileRecord : public CCommandFileRecord<::CScreenCommandFileRecord>
{
public:
    // The editor's change kinds a 2.00 screen command names: 1 to 5.
    static constexpr uint32_t kChangeKinds = ScreenChangeKindsUpTo(5) & ~1u;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Change.ModeNumber(); }
};
} // namespace ser200
