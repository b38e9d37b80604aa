// The meter of format 4.10 (kind 519): format 4.70's head, texts, address, layout, design lists and
// zone header, with a value block whose limits are single 32-bit integers, a design block with zeros
// where format 4.70 keeps the design kinds, a shorter scale frame block, no gauge block and zones of
// 8 bytes. Limits and zone bounds are whole numbers for every data type; the scale text is never
// stored although both scale lengths count it: a save that loses one says so, once a screen.
#pragma once
#include <array>

#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"

namespace ser410
{
class CMeterFileRecord : public ::CMeterFileRecord
{
public:
    static constexpr size_t kStoredZoneSize = kOlderZoneSize;
    static constexpr size_t kFrameSize = kOlderLabelSize;

    CMeterFileRecord();
    CMeterFileRecord(const CMeterFileRecord& source) = default;

    // overridables: the scale frame block is the first 24 bytes of the label block, its length word,
    // then constant bytes
    void Serialize(CArchive& ar) override { SerializeOlderLayout(ar); }
    uint32_t GetRecordSize() const override { return OlderLayoutSize(); }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The screen's numbering starts a new save: its first lost scale text is reported again.
    void ResetObjectNumbers() override;

protected:
    // The design kinds of the record's format.
    void TakeProfileDefaults() override;

private:
    // Zeros in format 4.10; a format whose design blocks keep their ones keeps them 1.
    void ClearDesignKinds();
    void ReportLostScaleText(MeterRecord& meter) const;

    static bool s_ScaleTextLossReported;
};
} // namespace ser410
