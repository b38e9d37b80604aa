#include "Records/ScreenObjects/RectangleFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

RectangleFigureRecord::RectangleFigureRecord()
{
    m_CornerPoints.SetSize(kCornerPointCount);
}

RectangleFigureRecord::RectangleFigureRecord(const RectangleFigureRecord& source) : RectangleFigureRecord()
{
    CopyFrom(source);
}

RectangleFigureRecord::~RectangleFigureRecord() = default;

RectangleFigureRecord& RectangleFigureRecord::CopyFrom(const RectangleFigureRecord& source)
{
    if (&source == this)
        return *this;
    ColouredFigureRecord::CopyFrom(source);
    m_CornerKind = source.m_CornerKind;
    m_CornerSize = source.m_CornerSize;
    m_CornerPoints.SetSize(source.m_CornerPoints.GetSize());
    for (int i = 0; i < source.m_CornerPoints.GetSize(); ++i)
        m_CornerPoints[i] = source.m_CornerPoints[i];
    return *this;
}
