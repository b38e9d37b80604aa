// The record of the pie sector (figure kind 12): the arc's record with the sector's shape codes, 3
// for a circular and 6 for an elliptic sector, and a design row with both colours and the pattern.
#pragma once
#include "Records/Figures/CArcFileRecord.h"

class CPieFigureFileRecord : public CArcFileRecord
{
public:
    static constexpr int32_t kKindCode = 12;
    static constexpr uint8_t kCircularPie = 3;
    static constexpr uint8_t kEllipticPie = 6;

    // construction
    CPieFigureFileRecord() { m_Arc.m_SubKind = kCircularPie; }
    CPieFigureFileRecord(const CPieFigureFileRecord& source) = default;

    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return TXT_UI_SER_KIND_PIE; }
    // Row number, kind, position and size, line width and style, colours and pattern, row end. An
    // imported rectangle carries the two radial points along; a refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
};
