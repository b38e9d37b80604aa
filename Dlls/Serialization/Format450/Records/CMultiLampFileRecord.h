// The multi lamp of format 4.50 (kind 534): the 4.70 part head and display condition, then the lamp's
// blocks and its states alone, as the older formats store them: no lead state, an offset a state, each
// state with exactly the design entries its head counts and its colours always from them. A load leaves
// the editor's default state and the flag format 4.70 keeps in bit 0 of display byte 2 as they are, and
// a save leaves that bit.
#pragma once
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"

namespace ser450
{
class CMultiLampFileRecord : public ::CMultiLampFileRecord
{
public:
    CMultiLampFileRecord() { UseOlderStates(); }

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    bool ColoursAlwaysFromDesign() const override { return true; }
};
} // namespace ser450
