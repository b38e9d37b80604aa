/*
 * Fills the arc's block from the editor's arc and moves it to or from the archive behind the
 * figure header. The base class fills the header first; the arc then replaces its position and
 * sets lengths, shape, centre, radii and end points.
 */
#include "SideFiles/CDesignArcFileRecord.h"

#include "Records/Designs/DesignArcRecord.h"

void CDesignArcFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
    if (ar.IsStoring())
        ar.Write(&m_Arc, sizeof m_Arc);
    else
        ar.ReadExact(&m_Arc, sizeof m_Arc);
}

void CDesignArcFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    SetRemainingLengths(sizeof(DesignEllipseBlock));
    m_Header.m_FigureClass = kFigureClass;
    // Compares the sizes after conversion, so an arc whose size converts to 41 by 40 is stored as
    // elliptic.
    m_Arc.m_Shape = m_Header.m_Width == m_Header.m_Height ? kCircularArc : kEllipticArc;
    const auto& arc = static_cast<const DesignArcRecord&>(editorRecord);
    m_Header.m_X = static_cast<int16_t>(arc.m_StartPoint.x);
    m_Header.m_Y = static_cast<int16_t>(arc.m_StartPoint.y);
    ConvertPair(m_Header.m_X, m_Header.m_Y);
    // The centre is the middle of the stored size from the editor rectangle's corner, unconverted.
    const CPoint& corner = arc.FigureRecord::m_StartPoint;
    m_Arc.m_CentreX = static_cast<int16_t>((m_Header.m_Width - 1) / 2 + corner.x);
    m_Arc.m_CentreY = static_cast<int16_t>((m_Header.m_Height - 1) / 2 + corner.y);
    m_Arc.m_RadiusX = arc.m_ExtraX;
    m_Arc.m_RadiusY = arc.m_ExtraY;
    ConvertPair(m_Arc.m_RadiusX, m_Arc.m_RadiusY);
    m_Arc.m_Start.FromPoint(arc.m_StartPoint);
    ConvertPair(m_Arc.m_Start.x, m_Arc.m_Start.y);
    m_Arc.m_End.FromPoint(arc.m_EndPoint);
    ConvertPair(m_Arc.m_End.x, m_Arc.m_End.y);
}

CDesignArcFileRecord& CDesignArcFileRecord::AssignFrom(const CDesignArcFileRecord& other)
{
    AssignFigure(other);
    if (&other != this)
        m_Arc = other.m_Arc;
    return *this;
}
