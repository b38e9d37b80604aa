// The screen command of format 2.60 (kind codes 50, 70 and 71, editor type 523): the command head,
// the screen change's 8-byte head, the action text (the command's comment), then the block of the
// mode; modes 70 and 71 store the screen number's device address after it and no position
// addresses. The conversion, checks and address collection are the later command's.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"

namespace ser260
{
class CScreenCommandFileRecord : public CCommand260FileRecord<::CScreenCommandFileRecord>
{
public:
    // A mode other than 50, 70 and 71 refuses the record once its action text is read.
    void Serialize(CArchive& ar) override;
    // The bytes read: for a mode the format does not know, the head and the action text.
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
