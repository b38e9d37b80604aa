// The bit command of format 2.00 (family 2, stored type 51 with flag 0x10; editor kind 521): the part
// header, whose address is the command's device address, then the bit button's action tail
// (ActionTail200). It occupies 20 by 20 dots from its anchor and knows no pressed mode.
#pragma once
#include "Format200/Records/ActionTail200.h"
#include "Format200/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"

namespace ser200
{
class CBitCommandFileRecord : public CCommandFileRecord<::CBitCommandFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return static_cast<uint16_t>(m_Tail.m_Kind.m_Count); }
    // The device address, then the operated bit, both under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    ActionTail200 m_Tail;
};
} // namespace ser200
