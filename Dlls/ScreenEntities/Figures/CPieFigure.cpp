/*
 * Turns the arc figure into a filled sector by replacing its GDI call, its type code and its
 * property dialog.
 */
#include "Figures/CPieFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CPieFigure::CPieFigure()
{
    m_record.m_TypeCode = TYPE_PIE;
    m_savedRecord.CopyFrom(m_record);
}

CPieFigure::CPieFigure(int creationMode, const ArcFigureRecord& record) : CArcFigure(creationMode, record)
{
    // The arc constructor has run by now, so this code replaces the one it left, and the saved
    // copy is taken with it.
    m_record.m_TypeCode = TYPE_PIE;
    m_savedRecord.CopyFrom(m_record);
}

void CPieFigure::DrawArcShape(CDC* dc, const RECT& rect, POINT start, POINT end)
{
    // The two points only give the directions of the radii; they need not lie on the ellipse.
    dc->Pie(rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y);
}

int CPieFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawPie(dc, options, &m_record, m_record.m_ArcStart, m_record.m_ArcEnd, 0);
}

int CPieFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return DrawPieAtOffset(dc, options, &m_record, m_record.m_ArcStart, m_record.m_ArcEnd);
}

int CPieFigure::EditProperties()
{
    ArcFigureRecord edited(m_record);
    int result = 0;
    if (RunPropertyDialog(DLG_FILLED_FIGURE, edited))
    {
        result = SetRecord(&edited);
        m_record.ColouredFigureRecord::CopyFrom(edited);
    }
    // Runs after a cancelled dialog too.
    SnapArcPosition(m_record);
    return result;
}
