// The key button of format 2.00 (family 7, stored type 51 with the key mark; editor kind 504): the button
// head, then the bit button's action tail (ActionTail200), whose action code is the key code. Special keys
// take the later formats' codes (KeyOperationForm::MapKeyCode); the option block is not converted.
#pragma once
#include "Format200/Records/ActionTail200.h"
#include "Format200/Records/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"

namespace ser200
{
class CKeyButtonFileRecord : public CButtonFileRecord<::CKeyButtonFileRecord>
{
public:
    static constexpr uint8_t kKeyFlag = 1; // every converted key button's

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return static_cast<uint16_t>(m_Tail.m_Kind.m_Count); }

    ActionTail200 m_Tail;
};
} // namespace ser200
