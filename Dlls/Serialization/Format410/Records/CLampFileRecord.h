// The lamp of format 4.10 (kind 509): the 12-byte command head, the trigger-condition block, then the
// lamp's blocks of format 4.70 without its second condition: the kind block with the name and comment,
// the state block with its design lists, the colours, the label block, the library screen's reference
// number and the two labels. Both magnifications keep 0, 2, 3, 4 and 8 (any other code is 1), and a
// Windows-font label stores the bare bitmap rows, rendered once when the lamp is filled from the
// editor, so the byte count the second-section length counts is the one written.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"

namespace ser410
{
class CLampFileRecord : public ::CLampFileRecord
{
public:
    CLampFileRecord() = default;
    CLampFileRecord(const CLampFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    // The second entry points past the trigger-condition block.
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorKind) const override;
    BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                          CByteArray& bitmap) override;
    void ApplyLabelFont(FontRecord& font, const CString& faceName) const override;

protected:
    // The magnification codes of format 4.10; with the series' text settings a size font stores its
    // font size and a registered text 255 in both bytes.
    void ScalesFromEditor(LampRecord& lamp, bool variableHeight) override;
    void MeasureLabels() override;
};
} // namespace ser410
