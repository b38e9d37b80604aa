// The numeric input of format 4.10 (kind 507, stored part code 19): the 24-byte head of the extended
// parts, then the kind part of format 4.70 from its head to the two expressions, whose blocks agree
// byte for byte. Format 4.10 stores no operation condition, keeps zeros where format 4.70 keeps a
// constant 2 and its address mode, writes the font kind as 1, stores the first colour whatever the
// design, the width and height codes in place of the magnifications and the design as the
// representation manager gives it. An input order of -1 reads back as -1; group numbers a half byte
// cannot hold are refused on base and popup screens; an expression holding ";" is refused. With the
// series' text settings the font type is the editor's, the size fonts 34, 50 and 66 keep their size in
// the last byte of the group (0 before it), and a fresh record starts with both magnification bytes 0.
#pragma once
#include "Format410/Records/ExtendedInputRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"

namespace ser410
{
class CNumInputFileRecord : public ExtendedInputRecord<::CNumInputFileRecord>
{
public:
    CNumInputFileRecord();
    CNumInputFileRecord(const CNumInputFileRecord& source) = default;

    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void TakeProfileDefaults() override;
};
} // namespace ser410
