// The numeric input of format 2.00 (stored type 19, editor kind 507): the part header, the kind block
// (its flag value), the comment, a reserved block, the input block (size, digits, data type, options,
// colours, text position, two switches, the first setting), the second and third setting, the font
// block, the input address, the second address (read when the options' bit 2 is set), the size block and
// its two design lists, the limit block and the second and first limit. Its right and bottom are its
// width and height from the anchor; its text position is reversed (0 gives 2, 2 gives 0). A design count
// above 20 fails the read.
#pragma once
#include <array>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

namespace ser200
{
class CNumInputFileRecord : public CDataPartFileRecord<::CNumInputFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    uint16_t GetCount() const override { return m_Kind.m_Count; }
    int TextPositionCode(int stored) const override { return ReverseCode012(stored); }
    // The input address, then the second address when it is used. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    bool UsesSecondAddress() const;

    DataKindBlock200 m_Kind;
    std::array<uint8_t, 16> m_ReservedBlock = {};
    NumInputBlock200 m_Input;
    InputSettings200 m_Settings;
    InputFontBlock200 m_Font;
    InputSizeBlock200 m_Size;
    NumInputLimitBlock200 m_Limits;

private:
    void InputToEditor(NumInputRecord& input) const;
    void LimitsToEditor(NumInputRecord& input) const;
};
} // namespace ser200
