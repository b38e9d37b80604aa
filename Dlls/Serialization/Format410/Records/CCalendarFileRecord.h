// The calendar of format 4.10 (kind 520, stored part code 17): the command head, the trigger-condition
// block, then the kind part of format 4.70, whose blocks, texts, packed-decimal components, numbering,
// index entry, cross references and text-table rows agree byte for byte. Format 4.10 keeps zeros where
// format 4.70 stores its parts option and design kinds, stores the colour of the plate whatever the
// design (and never reads it back), writes the font flag as 1, stores the width and height codes in
// place of the magnifications, and counts the component addresses as bit uses. With the series' text
// settings the font type is the editor's, any type but 1 keeps its font size in the last byte of the
// group (0 before it), a fresh record starts with both magnification bytes 0 and the design kinds
// stay 1.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"

namespace ser410
{
class CCalendarFileRecord : public ::CCalendarFileRecord
{
public:
    CCalendarFileRecord();
    CCalendarFileRecord(const CCalendarFileRecord& source) = default;

    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The main address, then the used components of both sets, each one bit.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;

protected:
    void TakeProfileDefaults() override;
};
} // namespace ser410
