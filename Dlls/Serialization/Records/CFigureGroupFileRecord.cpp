/*
 * Converts a group of figures between the editor's record and one fixed block, which is stored and
 * loaded as raw bytes. The block's layout is therefore the file format.
 */
#include "Records/CFigureGroupFileRecord.h"

#include <cstdlib>

#include "Records/ScreenObjects/FigureRecord.h"

void CFigureGroupFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.Write(&m_Block, sizeof m_Block);
    else
        ar.ReadExact(&m_Block, sizeof m_Block);
}

void CFigureGroupFileRecord::FromEditorObject(const ScreenObjectRecord& packet)
{
    m_Block.m_MemberCount = static_cast<uint16_t>(packet.m_Objects.GetDirectMemberCount(0));
    const auto* figure = dynamic_cast<const FigureRecord*>(&packet);
    if (figure == nullptr)
        return;
    // Width and height are plain corner differences: x from 10 to 50 gives 40.
    m_Block.m_X = static_cast<uint16_t>(figure->m_StartPoint.x);
    m_Block.m_Y = static_cast<uint16_t>(figure->m_StartPoint.y);
    m_Block.m_Width = static_cast<uint16_t>(std::abs(figure->m_EndPoint.x - figure->m_StartPoint.x));
    m_Block.m_Height = static_cast<uint16_t>(std::abs(figure->m_EndPoint.y - figure->m_StartPoint.y));
}
