// The numeric input of format 2.00 (stored type 19, editor kind 507): the part header, the kind block
// (its flag value), the comment, a reserved block, the input block (size, digits, data type, options,
// colours, text position, two switches, the first setting), the second and third setting, the font
// block, the input address, the second address (read when the options' bit 2 is set), the size block and
// its two design lists, the limit block and the second and first limit. Its right and bottom are its
// width and height from the anchor; its text position is reversed (0 gives 2, 2 gives 0). A design count
// above 20 fails the read.
#pragma once
#include "Format200/Records/CInputFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

namespace ser200
{
class CNumInputFileRecord : public CInputFileRecord<::CNumInputFileRecord, NumInputBlock200>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The input address, then the second address when it is used. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    bool UsesSecondAddress() const;

    NumInputLimitBlock200 m_Limits;

private:
    void InputBlockToEditor(NumInputRecord& input) const;
    void LimitsToEditor(NumInputRecord& input) const;
};
} // namespace ser200
