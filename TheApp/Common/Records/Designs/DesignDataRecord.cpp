#include "Records/Designs/DesignDataRecord.h"

#include "Records/ScreenObjects/FigureRecord.h"

namespace
{
void DeleteFigures(CPtrArray& figures)
{
    for (int i = 0; i < figures.GetSize(); ++i)
        delete static_cast<FigureRecord*>(figures[i]);
    figures.RemoveAll();
}
} // namespace

DesignDataRecord::~DesignDataRecord()
{
    m_FirstKinds.RemoveAll();
    m_SecondKinds.RemoveAll();
    DeleteFigures(m_FirstFigures);
    DeleteFigures(m_SecondFigures);
}
