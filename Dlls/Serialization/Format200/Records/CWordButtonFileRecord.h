// The word button of format 2.00 (family 7, stored types 52, 56 and 57, and 51 where the screen document
// picks it; editor kind 502): the button head, then the word operation (CWordOperation200.h). The type
// block's flag value gives the editor's flag.
#pragma once
#include "Format200/Records/CButtonFileRecord.h"
#include "Format200/Records/CWordOperation200.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"

namespace ser200
{
class CWordButtonFileRecord : public CWordOperation200<CButtonFileRecord<::CWordButtonFileRecord>>
{
public:
    // A function other than 51, 52, 56 and 57 refuses the record.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The button head's uses, then the operation's addresses. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser200
