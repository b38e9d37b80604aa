// The character input of format 2.00 (stored type 27, editor kind 508): the part header, the kind block
// (its flag value), the comment, a reserved block, the input block (size, the two character counts,
// colours, text position, the input switch, the first setting), the second and third setting, the font
// block, the input address, the colour block, the size block and its two design lists, the switch block
// and the second address, registered only when the switch block's last byte is exactly 1. Its right and
// bottom are its width and height from the anchor. A design count above 20 fails the read.
#pragma once
#include "Format200/Records/CInputFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"

namespace ser200
{
class CChrInputFileRecord : public CInputFileRecord<::CChrInputFileRecord, ChrInputBlock200>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The input address, then the second address when it is used. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    bool UsesSecondAddress() const { return m_Switches.m_SecondAddressUsed == 1; }

    UsedTagEntry m_InputAddress200;
    ChrColourBlock200 m_Colours200;
    ChrSwitchBlock200 m_Switches;
    UsedTagEntry m_SecondAddress200;

private:
    void InputBlockToEditor(ChrInputRecord& input) const;
    void SwitchesToEditor(ChrInputRecord& input) const;
};
} // namespace ser200
