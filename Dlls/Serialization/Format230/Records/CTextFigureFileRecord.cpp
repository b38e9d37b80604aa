#include "Format230/Records/CTextFigureFileRecord.h"

#include "Records/SideFileRecords/PaddedText.h"

namespace ser230
{
namespace
{
// Header values the conversion passes over: the editor's frame and fixed-frame settings stay.
constexpr uint8_t kNoDisplayOption = 0;
constexpr uint8_t kNoSecondOption = 0xFF;
} // namespace

static_assert(CTextFigureFileRecord::kBlockSize < sizeof(TextFigureHeader), "2.30 stores the shorter block");

void CTextFigureFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    TextFigureHeader header;
    ar.ReadExact(&header, kBlockSize);
    header.m_DisplayOption = kNoDisplayOption;
    header.m_SecondOption = kNoSecondOption;
    CString text = PaddedText::Load(ar);
    m_Header = header;
    m_WindowsFontFlag = 0;
    m_Text = text;
}

uint32_t CTextFigureFileRecord::GetRecordSize() const
{
    return kBlockSize + PaddedText::StoredSize(m_Text);
}
} // namespace ser230
