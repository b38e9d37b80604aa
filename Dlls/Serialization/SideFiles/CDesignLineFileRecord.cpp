/*
 * Fills the line's two end points from the editor's figure and moves them to or from the archive
 * behind the figure header, which the base class handles first.
 */
#include "SideFiles/CDesignLineFileRecord.h"

#include "Records/ScreenObjects/ColouredFigureRecord.h"

void CDesignLineFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
    if (ar.IsStoring())
        ar.Write(&m_Line, sizeof m_Line);
    else
        ar.ReadExact(&m_Line, sizeof m_Line);
}

void CDesignLineFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    SetRemainingLengths(sizeof(DesignLineBlock));
    // Loading or assigning replaces the whole header, so the class set by the constructor is set
    // again.
    m_Header.m_FigureClass = kFigureClass;
    const auto& line = static_cast<const ColouredFigureRecord&>(editorRecord);
    m_Line.m_Start.FromPoint(line.m_StartPoint);
    // Each point is scaled as its own pair, separately from the header's position.
    ConvertPair(m_Line.m_Start.x, m_Line.m_Start.y);
    m_Line.m_End.FromPoint(line.m_EndPoint);
    ConvertPair(m_Line.m_End.x, m_Line.m_End.y);
}

CDesignLineFileRecord& CDesignLineFileRecord::AssignFrom(const CDesignLineFileRecord& other)
{
    AssignFigure(other);
    if (&other != this)
        m_Line = other.m_Line;
    return *this;
}
