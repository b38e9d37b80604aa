// The base of the records of the figures 0 to 11 (lines, polygons, paint fill, rectangle, ellipse,
// arc): the 20-byte attribute block every one of them stores first, its conversions to and from the
// editor's ColouredFigureRecord, and the rescaling of a multi-point figure's points.
#pragma once
#include <cstdint>

#include "CArray.h"
#include "CPoint.h"
#include "CRect.h"
#include "Records/Figures/CFigureFileRecord.h"

#pragma pack(push, 1)

struct FigureAttributeBlock
{
    uint8_t m_Header = 2;
    uint8_t m_FigureClass = 2;
    uint8_t m_LineStyle = 1; // stored 1 to 6 for the editor's 0 to 5, 255 for anything else
    uint8_t m_LineWidth = 1; // 1, 2, 3 or 5; 255 for anything else
    int16_t m_Left = 1;
    int16_t m_Top = 1;
    int16_t m_Width = 1; // both edges included
    int16_t m_Height = 1;
    int16_t m_DataLength = 0; // the concrete class's own bytes plus 6
    uint8_t m_ShapeFlags = 0; // bits 0 and 1: the three-state shape setting; other bits kept
    uint8_t m_OptionFlag = 0;
    uint8_t m_ForegroundColour = 1;
    uint8_t m_BackgroundColour = 1;
    uint8_t m_Reserved = 0; // kept as loaded
    uint8_t m_Pattern = 1;
};

#pragma pack(pop)

static_assert(sizeof(FigureAttributeBlock) == 20, "the figure attribute block is 20 bytes");

class ColouredFigureRecord;
class MultiPointFigureRecord;

class CFigureBaseFileRecord : public CFigureFileRecord
{
public:
    // construction
    CFigureBaseFileRecord() = default;
    CFigureBaseFileRecord(const CFigureBaseFileRecord& source) : CFigureFileRecord(source)
    {
        AssignBase(source);
    }

    // overridables
    void Serialize(CArchive& ar) override; // the block only; the concrete class follows with its data
    uint32_t GetRecordSize() const override { return sizeof(FigureAttributeBlock); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    virtual CFigureBaseFileRecord& AssignBase(const CFigureBaseFileRecord& other);

    // The radius of one axis of a round figure from the editor rectangle's two edges: half the
    // distance, taken one wider when the edges' sum is even.
    static int32_t RadiusOf(int32_t low, int32_t high);
    // Rescales the first pointCount points from the source rectangle to the destination; a source
    // extent of 0 or less counts as 1. Answers 1.
    static BOOL ScalePoints(CArray<CPoint, CPoint>& points, uint32_t pointCount, const CRect& source,
                            const CRect& destination);

    // attributes
    FigureAttributeBlock m_Block;

protected:
    // In an objects file, the editor rectangle of a figure read from its points: their bounding box. The
    // points are stored relative to the file's corner, the attribute block need not be, and only the
    // points place the figure where the file's other figures are.
    void PlaceByPoints(ColouredFigureRecord& figure, const CArray<CPoint, CPoint>& points, int count) const;

    // The design row of the filled figures: row number, kind, position and size, line width and
    // style, colours and pattern, row end.
    BOOL WriteCsvFilledFigureRow(const ColouredFigureRecord& editorRecord, CCsvFile& csv, int row);
    // That row read back into a figure with vertices: a taken row rescales the vertices to the new
    // rectangle, a refused row changes nothing.
    BOOL ReadCsvVertexFigureRow(MultiPointFigureRecord& editorRecord, CCsvFile& csv, int row);
};
