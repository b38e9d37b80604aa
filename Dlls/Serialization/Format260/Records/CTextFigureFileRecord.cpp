#include "Format260/Records/CTextFigureFileRecord.h"

#include "Format260/Records/TextCodes260.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser260
{
namespace
{
constexpr int32_t kRightAligned = 2;
constexpr int32_t kBottomAligned = 4;
} // namespace

void CTextFigureFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    TextFigureHeader header;
    ar.ReadExact(&header, sizeof header);
    m_Header = header;
    m_WindowsFontFlag = 0;
    m_Text = PaddedText::Load(ar);
}

uint32_t CTextFigureFileRecord::GetRecordSize() const
{
    return sizeof(TextFigureHeader) + PaddedText::StoredSize(m_Text);
}

void CTextFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& text = static_cast<TextFigureRecord&>(editorRecord);
    const uint8_t cellSize = text.m_CellSize;
    ser270::CTextFigureFileRecord::ToEditorObject(editorRecord);
    text.m_CellSize = cellSize;
    text.m_WidthMagnification = SizeCodeToModel(m_Header.m_WidthMagnification);
    text.m_HeightMagnification = SizeCodeToModel(m_Header.m_HeightMagnification);
    text.m_StartPoint = CPoint(m_Header.m_Left, m_Header.m_Top);
    text.m_EndPoint = CPoint(m_Header.m_Left + m_Header.m_Width, m_Header.m_Top + m_Header.m_Height);
    if (text.m_HorizontalAlignment == kRightAligned)
        ++text.m_StartPoint.x;
    if (text.m_VerticalAlignment == kBottomAligned)
        ++text.m_StartPoint.y;
}
} // namespace ser260
