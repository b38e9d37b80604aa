// The arc (list code 11) of a part design: the ellipse of the design and the two points between
// which the arc runs.
#pragma once

#include "CPoint.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"

#pragma pack(push, 1)

class DesignArcRecord : public EllipseFigureRecord
{
public:
    // construction
    DesignArcRecord() = default;
    DesignArcRecord(const DesignArcRecord& source) = default;
    DesignArcRecord& operator=(const DesignArcRecord& source) = default;
    ~DesignArcRecord() override;

    // operations
    using EllipseFigureRecord::CopyFrom;
    virtual DesignArcRecord& CopyFrom(const DesignArcRecord& source);

    // attributes
    CPoint m_StartPoint;
    CPoint m_EndPoint;
};

#pragma pack(pop)

static_assert(sizeof(DesignArcRecord) == sizeof(EllipseFigureRecord) + 16, "DesignArcRecord layout");
