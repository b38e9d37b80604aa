// The screen button of format 2.60 (kind codes 50, 70 and 71, editor type 503): the button head, then the
// screen command's body: the action head (its 32-bit value the notify flag), the action text (the
// button's comment) and the block of the mode with its address. Mode 71 takes its position from the
// two values of block A. The change kinds, the checks and the address collection are the later button's.
#pragma once
#include "Format260/Records/CButton260FileRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"

namespace ser260
{
class CScreenButtonFileRecord : public CButton260FileRecord<::CScreenButtonFileRecord>
{
public:
    // A mode other than 50, 70 and 71 refuses the record once its action text is read.
    void Serialize(CArchive& ar) override;
    // The bytes read: for a mode the format does not know, the head and the action text.
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
