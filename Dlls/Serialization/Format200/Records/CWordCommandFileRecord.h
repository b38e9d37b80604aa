// The word command of format 2.00 (family 2, stored types 52, 56 and 57, and 51 where the screen
// document picks it; editor kind 522): the part header, whose address is the command's device address,
// then the word operation (CWordOperation200.h). It occupies 20 by 20 dots from its anchor.
#pragma once
#include "Format200/Records/CCommandFileRecord.h"
#include "Format200/Records/CWordOperation200.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"

namespace ser200
{
class CWordCommandFileRecord : public CWordOperation200<CCommandFileRecord<::CWordCommandFileRecord>>
{
public:
    // A function other than 51, 52, 56 and 57 refuses the record.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The device address, then the operation's addresses, all under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser200
