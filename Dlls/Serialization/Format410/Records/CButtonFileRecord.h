// The base of the button records of format 4.10 (BitButton, WordButton, ScreenButton, KeyButton,
// PrintButton, script button): the button header, name and comment, geometry, address, design and
// design lists, label block, the library screen's two group numbers and the two label sections are
// the bytes of the format-4.70 button base, which this class takes over. After the labels a 4.10
// button stores the two design-extra words, the first holding the trigger block's size, and its one
// trigger-condition block; a group number of a base or popup screen above 15 does not fit its half of
// the group byte and refuses the save; a label in a Windows font stores the bare bitmap rows.
#pragma once
#include "Format410/Records/CPartFileRecord.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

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
    // The base's blocks from the editor's button record; the spare text is emptied for the type codes
    // 501 to 504 and takes a MultiButton's (535) name.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // A MultiButton's action as the editor's record: as ToEditorObject, with the name from the spare
    // text and the design applied as a MultiButton's (type code 535 while the design is asked for).
    void ToEditorObjectAsMultiButton(ScreenObjectRecord& editorRecord);
    // The name from the editor's record, the header's first byte counted again; and the name back.
    void SetNameFromEditor(const ScreenObjectRecord& editorRecord);
    void CopyNameTo(ScreenObjectRecord& editorRecord) const;
    // CopyLabelFontTo: with a Windows-font label the read label font (its spacings included), the
    // bitmap's width, height and byte count and the face name go back into the editor's font.
    void ApplyLabelFont(FontRecord& font, const CString& faceName) const override;

protected:
    // With the series' text settings a fresh button starts with both magnification bytes 0.
    void TakeProfileDefaults() override;
    // The kind section's second text: stored empty by format 4.10, whose load drops a stored one; a
    // format that carries the comment there keeps it.
    virtual bool KeepsKindSectionText() const { return false; }
    void DropKindSectionText(CString& text) const
    {
        if (!KeepsKindSectionText())
            text.Empty();
    }
    CString StoredKindSectionText(const CString& text) const { return KeepsKindSectionText() ? text : CString(); }

    void SerializeConditions(CArchive& ar) override;
    uint32_t StoredConditionsSize() const override;
    void ConditionsFromEditor(const TriggerConditionSetting& trigger) override;
    void ConditionsToEditor(TriggerConditionSetting& trigger) override;
    // The pictures are in use while the display mode is pictures (3) with the third flag clear.
    bool ShowsPictures() const override;
    // A library screen's button names its two 32-bit group numbers, as a base or popup screen's
    // names the halves of its group byte.
    std::array<int32_t, 2> SecurityGroupsInUse() const override;

    // The editor conversion of format 4.10: a design (display kind 0) and a button without one (2)
    // store design kind 1 and display mode 1, pictures (1) kind 3 and mode 3 (bit 7, the third flag,
    // is the base's step); a loaded mode 1 gives display kind 2 for a button whose design source is 1, else 0.
    void DesignFromEditor(ButtonPartsRecord& button) override;
    void DesignToEditor(ButtonPartsRecord& button) const override;
    // Both magnifications keep 0 (a half), 2, 3, 4 and 8; any other code is 1. With the series' text
    // settings a size font keeps its font size in the first byte (0 in the second) and a registered
    // text stores 255 in both.
    void ScalesFromEditor(ButtonPartsRecord& button) override;
    void ScalesToEditor(ButtonPartsRecord& button) const override;
    // The label's place by the alignment codes over the button's width and height less one, centred
    // codes by the extent of the first label's text (the larger bitmap of a Windows-font label); with
    // the series' text settings a dot font's text is its size a character wide and twice as high.
    void LabelPositionFromEditor(ButtonPartsRecord& button, const PanelFontDescription& font) override;
    // A label section: the padded text, and for a Windows-font label its header, bitmap, font and face.
    uint32_t StoredLabelSize(const CString& text, int32_t dataLength, const CString& faceName) const override;

private:
    // The stored font type is a size font of the series' text settings.
    bool HasSizeFont() const;

    bool m_AppliesMultiButtonDesign = false;

public:
    // The magnification code a button stores for an editor code, and gives back for a stored one.
    static uint8_t ListedMagnification(int32_t code);
    // The label's x and y in the button: the alignment code over the extent less one and the text's.
    static int32_t LabelOffset(int alignment, int32_t extentLessOne, int32_t textExtent, bool vertical);
};
} // namespace ser410
