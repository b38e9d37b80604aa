// The multi lamp of format 4.10 (kind 534): the 24-byte extended head, then the lamp's head with the
// name and comment, the state block, the monitored address, the 64-byte display block, the library
// screen's group number, an offset table of one entry a state and the states themselves, each
// storing exactly the design entries its head counts, with its label text or, in a Windows font, its
// label bitmap. These are the bytes of the format-4.70 multi lamp without its lead state and its
// condition, so the editor conversion, the numbering, the group number and the rows are that
// record's; the default state of the editor is kept as it is. A lamp of more than 16 states is
// refused on save and fails the load. With the series' text settings the fonts sized in points keep
// their size in the last magnification byte (0 before it) and a Windows-font label stores 255 in both.
#pragma once
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"

namespace ser410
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
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // As every part on the extended head, a multi lamp registers no design rectangles.
    BOOL RegisterDesignRects(const ScreenObjectRecord&) override { return TRUE; }
    BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                          CByteArray& bitmap) override;
    void ApplyLabelFont(FontRecord& font, const CString& faceName) const override;

    // Each state's offset from the start of the offset table.
    std::vector<uint32_t> StateOffsets() const { return OlderStateOffsets(); }

private:
    void PlainStatesToEditor(MultiLampRecord& lamp);
    // The stored font type is a size font of the series' text settings.
    bool HasSizeFont() const;
};
} // namespace ser410
