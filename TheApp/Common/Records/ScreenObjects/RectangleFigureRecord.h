// The record of the rectangle figure: the corner kind and size, and the eight corner points that
// the drawing of rounded and cut-off corners rebuilds from the rectangle.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/MultiPointFigureRecord.h"

enum CornerKind : int32_t
{
    CORNER_SQUARE = 0,
    CORNER_ROUNDED = 1,
    CORNER_CUT = 2,
};

#pragma pack(push, 1)

class RectangleFigureRecord : public ColouredFigureRecord
{
public:
    // construction
    RectangleFigureRecord();
    RectangleFigureRecord(const RectangleFigureRecord& source) = default;
    RectangleFigureRecord& operator=(const RectangleFigureRecord& source) = default;
    ~RectangleFigureRecord() override;

    // operations
    using ColouredFigureRecord::CopyFrom;
    virtual RectangleFigureRecord& CopyFrom(const RectangleFigureRecord& source);

    static constexpr int kCornerPointCount = 8;

    // attributes
    int32_t m_CornerKind = CORNER_SQUARE;
    int32_t m_CornerSize = 10; // screen units
    CPointArray m_CornerPoints;
};

#pragma pack(pop)

static_assert(sizeof(RectangleFigureRecord) == sizeof(ColouredFigureRecord) + 8 + sizeof(CPointArray),
              "RectangleFigureRecord layout");
