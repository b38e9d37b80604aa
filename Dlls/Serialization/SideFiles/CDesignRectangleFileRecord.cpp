#include "SideFiles/CDesignRectangleFileRecord.h"

#include "Records/ScreenObjects/ColouredFigureRecord.h"

void CDesignRectangleFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
    if (ar.IsStoring())
        ar.Write(&m_Corners, sizeof m_Corners);
    else
        ar.ReadExact(&m_Corners, sizeof m_Corners);
}

void CDesignRectangleFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    SetRemainingLengths(sizeof(DesignRectangleBlock));
    m_Header.m_FigureClass = kFigureClass;
    const auto& rectangle = static_cast<const FigureRecord&>(editorRecord);
    m_Corners.m_Left = static_cast<int16_t>(rectangle.m_StartPoint.x);
    m_Corners.m_Top = static_cast<int16_t>(rectangle.m_StartPoint.y);
    ConvertPair(m_Corners.m_Left, m_Corners.m_Top);
    m_Corners.m_Right = static_cast<int16_t>(rectangle.m_EndPoint.x);
    m_Corners.m_Bottom = static_cast<int16_t>(rectangle.m_EndPoint.y);
    ConvertPair(m_Corners.m_Right, m_Corners.m_Bottom);
}

void CDesignRectangleFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& rectangle = static_cast<FigureRecord&>(editorRecord);
    rectangle.m_TypeCode = GetKindCode();
    rectangle.m_StartPoint = CPoint(m_Corners.m_Left, m_Corners.m_Top);
    rectangle.m_EndPoint = CPoint(m_Corners.m_Right, m_Corners.m_Bottom);
}

CDesignRectangleFileRecord& CDesignRectangleFileRecord::AssignFrom(const CDesignRectangleFileRecord& other)
{
    AssignFigure(other);
    if (&other != this)
        m_Corners = other.m_Corners;
    return *this;
}
