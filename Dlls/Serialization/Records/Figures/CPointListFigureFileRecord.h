// The base of the point-list figures of the screen document, the polyline (kind 1) and the polygon
// (kind 2): after the figure attribute block a shape code, a reserved byte, a signed count c and
// c + 1 points. The polyline counts its segments, the polygon its vertices and repeats the first one;
// both store the same bytes, and each converts its own way.
#pragma once
#include "Records/Figures/CFigureBaseFileRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/Figures/ShortPointList.h"

class CPointListFigureFileRecord : public CFigureBaseFileRecord
{
public:
    static constexpr uint8_t kStoredFigureKind = 3;
    // The stored count is 16 bits: a list holds at most this many points.
    static constexpr int kMostPoints = 32768;

    // construction
    explicit CPointListFigureFileRecord(uint8_t shapeCode);
    CPointListFigureFileRecord(const CPointListFigureFileRecord& source);
    // The attribute block, the point list, both bytes and the count.
    CPointListFigureFileRecord& AssignPointList(const CPointListFigureFileRecord& other);

    // overridables
    // A stored count below -1 announces a negative number of points: the record is damaged.
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    // Tests the bottom-right corner of the attribute block's rectangle.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    // attributes
    ShortPointList m_List; // its count is the points stored less one

protected:
    // The points as an editor list gives them, each moved by the objects file's origin and scaled;
    // the count and the block's data length follow the list.
    void StorePoints(const CPointArray& points, int count, bool closeWithFirst);
};
