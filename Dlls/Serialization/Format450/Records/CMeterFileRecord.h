// The meter of format 4.50 (kind 519): the older formats' stream of the meter (its range as single
// 32-bit cells, a 24-byte scale text block, no gauge block, zones of 8 bytes), with whole numbers for
// every data type (the editor's type 6 stores no data-type code), a second section length that counts
// the shorter body, and no picture backgrounds: a meter on pictures is stored with the fixed design 1500
// and colour 247, and reads back on a plain background.
#pragma once
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"

namespace ser450
{
class CMeterFileRecord : public ::CMeterFileRecord
{
public:
    CMeterFileRecord();
    CMeterFileRecord(const CMeterFileRecord& source) = default;

    // overridables
    void Serialize(CArchive& ar) override { SerializeOlderLayout(ar); }
    uint32_t GetRecordSize() const override { return OlderLayoutSize(); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

private:
    void PicturesFromEditor(MeterRecord& meter);
};
} // namespace ser450
