// The character input of format 4.10 (kind 508, stored part code 27): the 24-byte head of the
// extended parts, then the kind part of format 4.70 from its kind head to the trigger-condition block,
// whose blocks agree byte for byte. Format 4.10 stores no operation condition, keeps both design lists,
// stores the colour of the plate whatever the design, the width and height codes in place of the
// magnifications, and zeros where format 4.70 keeps its design kinds and a constant 2. An input order
// of -1 is stored as 255 and reads back as -1; group numbers a half byte cannot hold are refused on
// base and popup screens. With the series' text settings the size fonts 34 and 50 of the editor's font
// type keep their size in the last byte of the group (0 before it), and a fresh record starts with
// both magnification bytes 0.
#pragma once
#include "Format410/Records/ExtendedInputRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"

namespace ser410
{
class CChrInputFileRecord : public ExtendedInputRecord<::CChrInputFileRecord>
{
public:
    CChrInputFileRecord();
    CChrInputFileRecord(const CChrInputFileRecord& source) = default;

    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void TakeProfileDefaults() override;

private:
    bool HasSizeFont() const;
};
} // namespace ser410
