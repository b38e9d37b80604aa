// The record of the polygon (figure kind 2): the vertices, then the first vertex again as the
// closing point. Its design row carries both colours and the pattern.
#pragma once
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Figures/CPointListFigureFileRecord.h"

class CPolygonFigureFileRecord : public CPointListFigureFileRecord
{
public:
    static constexpr int32_t kKindCode = 2;
    static constexpr uint8_t kShapeCode = 2;

    // construction
    CPolygonFigureFileRecord() : CPointListFigureFileRecord(kShapeCode) {}
    CPolygonFigureFileRecord(const CPolygonFigureFileRecord& source) = default;

    // overridables
    // The stored vertices without the closing point.
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // A polygon without vertices stores a count of 0 and one closing point, so that the count and
    // the points stored agree.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    // Row number, kind, position and size, line width and style, colours and pattern, row end. An
    // accepted row rescales the vertices to the new rectangle; a refused row changes nothing.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    UINT GetKindTextId() const override { return TXT_UI_SER_KIND_POLYGON; }

    // The vertices: the stored count, bounded by the points stored.
    int VertexCount() const;
};
