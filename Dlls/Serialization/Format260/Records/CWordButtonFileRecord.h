// The word button of format 2.60 (kind code 51 without the bit-operation flag or key mark, 52, 56 and 57;
// editor type 502): the button head, then the later formats' word operation of the code with the
// button's comment as its one text. The conversion of the operation, the checks and the address
// collection are the later button's.
#pragma once
#include "Format260/Records/CButton260FileRecord.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"

namespace ser260
{
class CWordButtonFileRecord : public CButton260FileRecord<::CWordButtonFileRecord>
{
public:
    // A code other than '3', '4', '8' and '9' refuses the record once the operation's head is read.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
