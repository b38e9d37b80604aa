// The bit button of format 2.00 (family 7, stored type 51 without the key mark; editor kind 501): the
// button head, then the action tail (ActionTail200) with the operated bit. Bit 2 of the header's flags
// (pressed mode) turns the second bit action into 3.
#pragma once
#include "Format200/Records/ActionTail200.h"
#include "Format200/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"

namespace ser200
{
class CBitButtonFileRecord : public CButtonFileRecord<::CBitButtonFileRecord>
{
public:
    static constexpr uint8_t kPressedModeFlag = 0x04;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return static_cast<uint16_t>(m_Tail.m_Kind.m_Count); }
    // The button head's uses, then the operated bit under the comment. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    ActionTail200 m_Tail;
};
} // namespace ser200
