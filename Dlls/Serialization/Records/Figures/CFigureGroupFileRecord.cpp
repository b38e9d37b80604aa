/*
 * Stores the marker that opens a figure group and handles the group's begin and end rows in the
 * design sheet. The block is filled from the editor's packet and goes to the archive as one
 * 16-byte image, reserved bytes included.
 */
#include "Records/Figures/CFigureGroupFileRecord.h"

#include <cstdlib>

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/RecordTexts.h"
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
    // The count is taken before the cast is tested, so a packet that is not a FigureRecord still
    // yields it and only the rectangle stays unchanged.
    m_Block.m_MemberCount = static_cast<uint16_t>(packet.m_Objects.GetDirectMemberCount(0));
    const auto* figure = dynamic_cast<const FigureRecord*>(&packet);
    if (figure == nullptr)
        return;
    m_Block.m_X = static_cast<uint16_t>(figure->m_StartPoint.x);
    m_Block.m_Y = static_cast<uint16_t>(figure->m_StartPoint.y);
    // This is the plain distance between the corners: 10 and 14 store 4, where the figure
    // attribute block would store 5.
    m_Block.m_Width = static_cast<uint16_t>(std::abs(figure->m_EndPoint.x - figure->m_StartPoint.x));
    m_Block.m_Height = static_cast<uint16_t>(std::abs(figure->m_EndPoint.y - figure->m_StartPoint.y));
}

BOOL CFigureGroupFileRecord::ExportGroupRow(int marker, CCsvFile& csv, int row, int format)
{
    // Other tables and markers count as success without touching the sheet.
    if (format != kDesignTable || (marker != kBeginMarker && marker != kEndMarker))
        return TRUE;
    WriteCsvRowNumber(csv, row);
    csv.WriteLabeledText(TXT_UI_SER_LABEL_FIGURE_KIND,
                         UiText(marker == kBeginMarker ? TXT_UI_SER_GROUP_BEGIN : TXT_UI_SER_GROUP_END));
    return EndCsvRow(csv);
}

BOOL CFigureGroupFileRecord::ImportGroupRow(int marker, CCsvFile& csv, int row, int format)
{
    if (format != kDesignTable || (marker != kBeginMarker && marker != kEndMarker))
        return TRUE;
    const UINT text = marker == kBeginMarker ? TXT_UI_SER_GROUP_BEGIN : TXT_UI_SER_GROUP_END;
    // The row is fixed: label in column 1, begin or end text in column 2, nothing expected from
    // column 3 on.
    return CheckCsvRowNumber(csv, row) && CheckCsvLabel(csv, 1, TXT_UI_SER_LABEL_FIGURE_KIND) &&
           csv.CheckFieldTextId(2, text, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_FIGURE_KIND) &&
           EndCsvRowCheck(csv, 3, TRUE);
}
