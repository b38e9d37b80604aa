// The record of the arc and the pie: the box of the ellipse (the figure rectangle) and the two
// radial points between which the device draws counterclockwise.
#pragma once

#include <cstdint>

#include "CPoint.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

#pragma pack(push, 1)

class ArcFigureRecord : public ColouredFigureRecord
{
public:
    // construction
    ArcFigureRecord() = default;
    ArcFigureRecord(const ArcFigureRecord& source) = default;
    ArcFigureRecord& operator=(const ArcFigureRecord& source) = default;
    ~ArcFigureRecord() override;

    // operations
    using ColouredFigureRecord::CopyFrom;
    virtual ArcFigureRecord& CopyFrom(const ArcFigureRecord& source);

    // attributes
    CPoint m_ArcStart;
    CPoint m_ArcEnd;
    int32_t m_PointEditState = POINT_EDIT_NORMAL; // 41 while an end point is edited
};

#pragma pack(pop)

static_assert(sizeof(ArcFigureRecord) == sizeof(ColouredFigureRecord) + 20, "ArcFigureRecord layout");
