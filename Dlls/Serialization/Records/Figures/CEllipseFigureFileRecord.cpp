#include "Records/Figures/CEllipseFigureFileRecord.h"

#include <cstdlib>

#include "CCsvFile.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// The only line the two-bit option applies to.
constexpr int32_t kOptionLineWidth = 1;
constexpr int32_t kOptionLineStyle = 0;
} // namespace

CEllipseFigureFileRecord& CEllipseFigureFileRecord::AssignFigureBlock(const CEllipseFigureFileRecord& other)
{
    AssignBase(other);
    if (&other != this)
        m_Ellipse = other.m_Ellipse;
    return *this;
}

void CEllipseFigureFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.Write(&m_Ellipse, sizeof m_Ellipse);
        return;
    }
    ar.ReadExact(&m_Ellipse, sizeof m_Ellipse);
}

void CEllipseFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    m_Block.m_DataLength = kEllipseDataLength;
    m_Ellipse.m_Shape = m_Block.m_Width == m_Block.m_Height ? kCircle : kEllipse;
    const auto& ellipse = static_cast<const ColouredFigureRecord&>(editorRecord);
    const CPoint topLeft = ellipse.m_StartPoint, bottomRight = ellipse.m_EndPoint;
    int32_t centreX = std::abs(topLeft.x + bottomRight.x) / 2,
            centreY = std::abs(topLeft.y + bottomRight.y) / 2;
    if (IsRelativeToOrigin())
    {
        const POINT origin = GetOrigin();
        centreX -= static_cast<int16_t>(origin.x);
        centreY -= static_cast<int16_t>(origin.y);
    }
    StoreScaledPair(centreX, centreY, m_Ellipse.m_CentreX, m_Ellipse.m_CentreY);
    StoreScaledPair(RadiusOf(topLeft.x, bottomRight.x), RadiusOf(topLeft.y, bottomRight.y),
                    m_Ellipse.m_RadiusX, m_Ellipse.m_RadiusY);
}

void CEllipseFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& ellipse = static_cast<ColouredFigureRecord&>(editorRecord);
    if (IsRelativeToOrigin())
    {
        const EllipseBlock& e = m_Ellipse;
        ellipse.m_StartPoint = CPoint(e.m_CentreX - e.m_RadiusX, e.m_CentreY - e.m_RadiusY);
        ellipse.m_EndPoint = CPoint(e.m_CentreX + e.m_RadiusX, e.m_CentreY + e.m_RadiusY);
    }
    ellipse.m_TypeCode = TYPE_ELLIPSE;
}

BOOL CEllipseFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    CountIfOutsideScreen(registry, m_Block.m_Left + m_Block.m_Width - 1,
                         m_Block.m_Top + m_Block.m_Height - 1);
    return TRUE;
}

BOOL CEllipseFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           WriteCsvFilledFigureRow(*static_cast<ColouredFigureRecord*>(editorRecord), csv, row);
}

BOOL CEllipseFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& ellipse = *static_cast<ColouredFigureRecord*>(editorRecord);
    ColouredFigureRecord read(ellipse);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvLineStyle(read, ++column, csv))
        return FALSE;
    if (read.m_LineWidth != kOptionLineWidth || read.m_LineStyle != kOptionLineStyle)
        read.m_Bevel = 0;
    if (!ReadCsvFigureColours(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    ellipse.CopyFrom(read);
    return TRUE;
}
