#include "Records/Figures/CArcFileRecord.h"

#include <cstdlib>

#include "FormatProfile.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CArcFileRecord& CArcFileRecord::AssignArc(const CArcFileRecord& other)
{
    AssignBase(other);
    if (&other != this)
        m_Arc = other.m_Arc;
    return *this;
}

void CArcFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.Write(&m_Arc, sizeof m_Arc);
        return;
    }
    ar.ReadExact(&m_Arc, sizeof m_Arc);
}

void CArcFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    m_Block.m_DataLength = kArcDataLength;
    const auto& arc = static_cast<const ArcFigureRecord&>(editorRecord);
    const CPoint topLeft = arc.m_StartPoint, bottomRight = arc.m_EndPoint;
    m_Arc.m_SubKind = m_Block.m_Width == m_Block.m_Height ? kCircularArc : kEllipticArc;
    m_Arc.m_CentreX = static_cast<int16_t>(std::abs(topLeft.x + bottomRight.x) / 2);
    m_Arc.m_CentreY = static_cast<int16_t>(std::abs(topLeft.y + bottomRight.y) / 2);
    m_Arc.m_RadiusX = static_cast<int16_t>(RadiusOf(topLeft.x, bottomRight.x));
    m_Arc.m_RadiusY = static_cast<int16_t>(RadiusOf(topLeft.y, bottomRight.y));
    m_Arc.m_StartX = static_cast<int16_t>(arc.m_ArcStart.x);
    m_Arc.m_StartY = static_cast<int16_t>(arc.m_ArcStart.y);
    m_Arc.m_EndX = static_cast<int16_t>(arc.m_ArcEnd.x);
    m_Arc.m_EndY = static_cast<int16_t>(arc.m_ArcEnd.y);
    if (GetPlacementContext() == kObjectsFilePlacement)
    {
        const POINT origin = GetOrigin();
        for (int16_t* x : {&m_Arc.m_CentreX, &m_Arc.m_StartX, &m_Arc.m_EndX})
            *x = static_cast<int16_t>(*x - origin.x);
        for (int16_t* y : {&m_Arc.m_CentreY, &m_Arc.m_StartY, &m_Arc.m_EndY})
            *y = static_cast<int16_t>(*y - origin.y);
    }
    StoreScaledPair(m_Arc.m_CentreX, m_Arc.m_CentreY, m_Arc.m_CentreX, m_Arc.m_CentreY);
    // A format that keeps the editor's radii stores them as they are whatever the conversion's scale.
    if (Profile().recordFields.arcRadiiRescaled)
        StoreScaledPair(m_Arc.m_RadiusX, m_Arc.m_RadiusY, m_Arc.m_RadiusX, m_Arc.m_RadiusY);
    StoreScaledPair(m_Arc.m_StartX, m_Arc.m_StartY, m_Arc.m_StartX, m_Arc.m_StartY);
    StoreScaledPair(m_Arc.m_EndX, m_Arc.m_EndY, m_Arc.m_EndX, m_Arc.m_EndY);
}

void CArcFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& arc = static_cast<ArcFigureRecord&>(editorRecord);
    if (GetPlacementContext() == kObjectsFilePlacement)
    {
        arc.m_StartPoint = CPoint(m_Arc.m_CentreX - m_Arc.m_RadiusX, m_Arc.m_CentreY - m_Arc.m_RadiusY);
        arc.m_EndPoint = CPoint(m_Arc.m_CentreX + m_Arc.m_RadiusX, m_Arc.m_CentreY + m_Arc.m_RadiusY);
    }
    arc.m_ArcStart = CPoint(m_Arc.m_StartX, m_Arc.m_StartY);
    arc.m_ArcEnd = CPoint(m_Arc.m_EndX, m_Arc.m_EndY);
    arc.m_TypeCode = TYPE_ARC;
}
