// The bit command of format 4.10 (kind 521): the 12-byte command head, the trigger-condition block,
// then the bit operation (stored part code 51) or the block copy (52) with the two texts. These are
// the bytes of the format-4.70 bit command, whose record this class takes over with its numbering,
// index entry, used addresses, cross references and text-table rows; format 4.10 stores the addresses
// as the device manager gives them, and refuses an operation code it has no layout for instead of
// writing a kind part whose size no reader can know.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"

namespace ser410
{
class CBitCommandFileRecord : public ::CBitCommandFileRecord
{
public:
    CBitCommandFileRecord() = default;
    CBitCommandFileRecord(const CBitCommandFileRecord& source) = default;

    // overridables
    // A kind part of another code is refused on save and fails the load.
    void Serialize(CArchive& ar) override;
    // An operation code outside 0 to 5 is refused with the part's name.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The operation's uses, then the command's 20-by-20 extent against the screen and its target:
    // counted as missing without a device, else a word of the second address map.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser410
