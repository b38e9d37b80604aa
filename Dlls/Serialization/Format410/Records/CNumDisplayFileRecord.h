// The numeric display of format 4.10 (kind 515, stored part code 18): the command head, the
// trigger-condition block, then the blocks of format 4.70, which agree byte for byte, with its
// numbering, index entry, limits, expression, cross references and text-table rows. Format 4.10 keeps
// a zero where format 4.70 stores its display mode, writes the font kind as 1, stores the first colour
// whatever the design, the width and height codes in place of the magnifications and the design as the
// representation manager gives it; an expression holding ";" is refused. With the series' text
// settings the font kind is the editor's, any kind but 1 keeps its font size in the last byte of the
// group (0 before it), and a fresh record starts with both magnification bytes 0.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"

namespace ser410
{
class CNumDisplayFileRecord : public ::CNumDisplayFileRecord
{
public:
    CNumDisplayFileRecord();
    CNumDisplayFileRecord(const CNumDisplayFileRecord& source) = default;

    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void TakeProfileDefaults() override;
};
} // namespace ser410
