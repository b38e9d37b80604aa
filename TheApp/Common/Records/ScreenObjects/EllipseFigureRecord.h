// The record of the ellipse (figure type code 10): the centre and the two values that the file
// records store right after it and scale like a coordinate pair. The design arc builds on it.
#pragma once

#include <cstdint>

#include "Records/ScreenObjects/ColouredFigureRecord.h"

#pragma pack(push, 1)

class EllipseFigureRecord : public ColouredFigureRecord
{
public:
    // construction
    EllipseFigureRecord() = default;
    EllipseFigureRecord(const EllipseFigureRecord& source) = default;
    EllipseFigureRecord& operator=(const EllipseFigureRecord& source) = default;
    ~EllipseFigureRecord() override;

    // operations
    using ColouredFigureRecord::CopyFrom;
    virtual EllipseFigureRecord& CopyFrom(const EllipseFigureRecord& source);

    // attributes
    int32_t m_CentreX = 0;
    int32_t m_CentreY = 0;
    int16_t m_ExtraX = 0;
    int16_t m_ExtraY = 0;
};

#pragma pack(pop)

static_assert(sizeof(EllipseFigureRecord) == sizeof(ColouredFigureRecord) + 12, "EllipseFigureRecord layout");
