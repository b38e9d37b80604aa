// The base of the button records of format 4.10 (BitButton, WordButton, ScreenButton, KeyButton,
// PrintButton, script button): the button header, name and comment, geometry, address, design and
// design lists, label block, the library screen's two group numbers and the two label sections are
// the bytes of the format-4.70 button base, which this class takes over. After the labels a 4.10
// button stores the two design-extra words, the first holding the trigger block's size, and its one
// trigger-condition block; a group number of a base or popup screen above 15 does not fit its half of
// the group byte and refuses the save; a label in a Windows font stores the bare bitmap rows.
#pragma once
#include "Format410/Records/CPartFileRecord.h"
#include "Records/CButtonFileRecord.h"

namespace ser410
{
class CButtonFileRecord : public ::CButtonFileRecord
{
public:
    // construction: a 4.10 button starts with both magnification codes 1
    CButtonFileRecord();
    CButtonFileRecord(const CButtonFileRecord& source) = default;

    // overridables
    // The trigger kinds a 4.10 button takes: 0, 1, 2, 6 and 64.
    BOOL IsSupportedType(int32_t editorKind) const override;
    // Group 1 in the low, group 2 in the high half of the group byte (library screens: two 32-bit
    // numbers); a number above 15 outside a library screen is refused with the part's name.
    void SetLevelPair(int32_t second, int32_t first) override;
    BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                          CByteArray& bitmap) override;
    // CopyLabelFontTo: with a Windows-font label the read label font (its spacings included), the
    // bitmap's width, height and byte count and the face name go back into the editor's font.
    void ApplyLabelFont(FontRecord& font, const CString& faceName) const override;

protected:
    void SerializeConditions(CArchive& ar) override;
    uint32_t StoredConditionsSize() const override;
    void ConditionsFromEditor(const TriggerConditionSetting& trigger) override;
    void ConditionsToEditor(TriggerConditionSetting& trigger) override;
    // The pictures are in use while the display mode is pictures (3) with the third flag clear.
    bool ShowsPictures() const override;
};
} // namespace ser410
