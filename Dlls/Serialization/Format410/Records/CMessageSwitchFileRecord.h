// The message switch of format 4.10 (kind 512, stored part code 28): the 24-byte head of the extended
// parts, then the kind part of format 4.70 from the switch's head to the messages' texts, whose blocks
// agree byte for byte. Format 4.10 stores no operation condition, keeps zeros where format 4.70 keeps a
// constant 2 after the switching mode and its two design kinds (the series' 4.20 rules keep the design
// kinds 1, which no conversion reads; either way its design always comes from the
// design lists, with plain plate and message colours, and loads as a design). Its group number is
// the one of the set and get pair that format 4.70 keeps in the same byte (the pair's second, the
// editor's LevelB), so a converted switch keeps its group. A switch of more messages than its
// switching mode allows (sixteen in mode 0) is refused on save and fails the load.
#pragma once
#include "Format410/Records/ExtendedInputRecord.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"

namespace ser410
{
class CMessageSwitchFileRecord : public ExtendedInputRecord<::CMessageSwitchFileRecord>
{
public:
    CMessageSwitchFileRecord();
    CMessageSwitchFileRecord(const CMessageSwitchFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // The group number is kept whole, in the library screen's word or the group byte, never refused as
    // an input's half-byte groups are.
    void SetLevelPair(int32_t unused, int32_t level) override;
    // A switch has no operation of its own: its trigger kinds are those of every part, not the inputs'.
    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return ::CPartFileRecord::IsSupportedType(editorConditionType);
    }

    // The most messages a switch of the stored switching mode holds.
    uint32_t MostMessages() const;

protected:
    // A switch always takes its design from the design lists, whatever its design kinds hold.
    bool StoresDesignKinds() const override { return false; }
    // With the series' text settings a fresh switch starts with both magnification bytes 0 and both
    // design kinds 1, which no conversion reads or writes.
    void TakeProfileDefaults() override;

private:
    void ClearReservedBytes();
};
} // namespace ser410
