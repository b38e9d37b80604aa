// The message switch of format 2.00 (stored type 28, editor kind 512): the part header, the kind block
// (its count), the text position, the comment, the state count and switch mode, the switch address, the
// style block and its two design lists, the states (two colours and a flag each) and one text a state.
// A negative state count or one above 16, or a design count above 20, fail the read.
#pragma once
#include <vector>

#include "Format200/Records/CMessagePartFileRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"

namespace ser200
{
class CMessageSwitchFileRecord : public CMessagePartFileRecord<::CMessageSwitchFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The switch address. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    SwitchStates200 m_States;
    std::vector<SwitchState200> m_States200;

private:
    void StatesToEditor(MessageSwitchRecord& messages) const;
};
} // namespace ser200
