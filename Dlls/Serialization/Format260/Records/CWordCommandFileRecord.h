// The word command of format 2.60 (kind code 51 without the bit-operation flag, 52, 56 and 57; editor
// type 522): the command head, then the later formats' word operation of the code with the command's
// comment as its one text. The conversion, checks and address collection are the later command's.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"

namespace ser260
{
class CWordCommandFileRecord : public CCommand260FileRecord<::CWordCommandFileRecord>
{
public:
    // A code other than '3', '4', '8' and '9' refuses the record once the operation's head is read.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
