/*
 * Fills the ellipse's block from the editor's ellipse and moves it to or from the archive behind
 * the figure header, which the base class handles first in both directions.
 */
#include "SideFiles/CDesignEllipseFileRecord.h"

#include "Records/ScreenObjects/EllipseFigureRecord.h"

void CDesignEllipseFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
    if (ar.IsStoring())
        ar.Write(&m_Ellipse, sizeof m_Ellipse);
    else
        ar.ReadExact(&m_Ellipse, sizeof m_Ellipse);
}

void CDesignEllipseFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    // Has to follow the base call, because the header size depends on the flags copied there.
    SetRemainingLengths(sizeof(DesignEllipseBlock));
    m_Header.m_FigureClass = kFigureClass;
    m_Ellipse.m_Shape = m_Header.m_Width == m_Header.m_Height ? kCircle : kEllipse;
    const auto& ellipse = static_cast<const EllipseFigureRecord&>(editorRecord);
    // Centre and radii skip ConvertPair, since they are already in stored form and would otherwise
    // be scaled twice.
    m_Ellipse.m_CentreX = static_cast<int16_t>(ellipse.m_CentreX);
    m_Ellipse.m_CentreY = static_cast<int16_t>(ellipse.m_CentreY);
    m_Ellipse.m_RadiusX = ellipse.m_ExtraX;
    m_Ellipse.m_RadiusY = ellipse.m_ExtraY;
}

CDesignEllipseFileRecord& CDesignEllipseFileRecord::AssignFrom(const CDesignEllipseFileRecord& other)
{
    AssignFigure(other);
    if (&other != this)
        m_Ellipse = other.m_Ellipse;
    return *this;
}
