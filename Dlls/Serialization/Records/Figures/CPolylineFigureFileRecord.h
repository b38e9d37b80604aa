// The record of the polyline (figure kind 1): the point list with its segment count, the editor's
// points stored one by one. Its design row carries one colour.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CPointListFigureFileRecord.h"

class CPolylineFigureFileRecord : public CPointListFigureFileRecord
{
public:
    static constexpr int32_t kKindCode = 1;
    static constexpr uint8_t kShapeCode = 1;

    // construction
    CPolylineFigureFileRecord() : CPointListFigureFileRecord(kShapeCode) {}
    CPolylineFigureFileRecord(const CPolylineFigureFileRecord& source) = default;
    CPolylineFigureFileRecord& AssignPolyline(const CPolylineFigureFileRecord& other)
    {
        AssignPointList(other);
        return *this;
    }

    // overridables
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // The corner test, and every stored point counted into the screen's vertex total.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // Row number, kind, position and size, line width and style, the colour, row end. An accepted
    // row rescales the points to the new rectangle; a refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return TXT_UI_SER_KIND_POLYLINE; }
};
