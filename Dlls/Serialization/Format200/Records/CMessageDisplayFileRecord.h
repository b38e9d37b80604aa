// The message display of format 2.00 (stored type 30, editor kind 511): the part header, the kind block
// (its flag value), the text position, the comment, the text and source counts, the style block and its
// two design lists, the message sources (an address and a code byte each), the texts, the control block
// and the two control addresses. The display's text is each of the first sources' texts with its
// backslashes doubled and the placeholder "\@" after it, then the other texts as they stand. More than
// 16 sources or texts, or a design count above 20, fail the read.
#pragma once
#include "Format200/Records/CMessagePartFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"

namespace ser200
{
class CMessageDisplayFileRecord : public CMessagePartFileRecord<::CMessageDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // Each source's address, then both control addresses. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    MessageCounts200 m_Counts;

private:
    void BuildMessageText();
    void SourcesToEditor(MessageDisplayRecord& display) const;
    void ControlsToEditor(MessageDisplayRecord& display) const;
};
} // namespace ser200
