// The record of the figures drawn through a vertex list: the polyline, the polygon and the five
// fixed polygons. The vertex count travels beside the array and equals its size outside a running
// edit; readers bound it by the array, since a damaged record may disagree.
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CPoint.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"

using CPointArray = CArray<CPoint, CPoint>;

// The point-edit states of the figures with vertices or end points.
enum PointEditState : int32_t
{
    POINT_EDIT_NORMAL = 40,
    POINT_EDIT_VERTICES = 41,
    POINT_EDIT_DRAWING = 42,
};

#pragma pack(push, 1)

class MultiPointFigureRecord : public ColouredFigureRecord
{
public:
    // construction
    MultiPointFigureRecord() = default;
    MultiPointFigureRecord(const MultiPointFigureRecord& source) = default;
    MultiPointFigureRecord& operator=(const MultiPointFigureRecord& source) = default;
    ~MultiPointFigureRecord() override;

    // operations
    using ColouredFigureRecord::CopyFrom;
    virtual MultiPointFigureRecord& CopyFrom(const MultiPointFigureRecord& source);

    // The vertices a reader may use: the vertex count bounded by the array.
    int UsableVertexCount() const;

    // attributes
    CPointArray m_Vertices; // screen units, in drawing order
    uint32_t m_VertexCount = 0;
    int32_t m_PointEditState = POINT_EDIT_NORMAL;
};

#pragma pack(pop)

static_assert(sizeof(MultiPointFigureRecord) == sizeof(ColouredFigureRecord) + sizeof(CPointArray) + 8,
              "MultiPointFigureRecord layout");
