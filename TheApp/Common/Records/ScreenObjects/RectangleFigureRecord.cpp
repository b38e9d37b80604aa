/*
 * Sizes the corner array at construction, so all eight points can be indexed before any drawing
 * fills them.
 */
#include "Records/ScreenObjects/RectangleFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

RectangleFigureRecord::RectangleFigureRecord()
{
    m_CornerPoints.SetSize(kCornerPointCount);
}

RectangleFigureRecord::~RectangleFigureRecord() = default;

RectangleFigureRecord& RectangleFigureRecord::CopyFrom(const RectangleFigureRecord& source)
{
    return *this = source;
}
