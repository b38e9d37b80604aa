// The lamp of format 2.60 (kind code 12, editor type 509): the command head (its condition the lamp's),
// the object block (its 32-bit value the notify flag), the comment, the 32-byte lamp block (kind, flag,
// the lamp's address, width, height, the two design values, the design mode and the list counts), the
// two design lists, the 32-byte style block (colours, then the later label block: font, codes, text
// flags, text source, two message numbers) and the two texts. These are the later lamp's blocks without
// the name, the library block and label bitmaps, so the conversion, checks and address collection are
// the later lamp's; 2.60 stores no security group.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Format270/Records/CLampFileRecord.h"

namespace ser260
{
class CLampFileRecord : public CCommand260FileRecord<ser270::CLampFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
