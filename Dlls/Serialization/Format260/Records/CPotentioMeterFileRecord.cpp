#include "Format260/Records/CPotentioMeterFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace ser260
{
namespace
{
constexpr uint8_t kRangeFlagOn = 1;
} // namespace

void CPotentioMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Options, sizeof m_Options);
    m_Options.m_SecurityGroups = 0;
    m_LibraryGroups = {};
    ar.ReadExact(&m_Address, sizeof m_Address);
    ClearUnusedBytes(m_Address);
    ar.ReadExact(&m_KeptBlock, sizeof m_KeptBlock);
    ar.ReadExact(&m_Body, sizeof m_Body);
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
    for (PotentioKnobSet& layout : m_Knobs)
    {
        layout.Serialize(ar);
        layout.m_Block.m_Rect.m_Left = layout.m_Block.m_LeftAgain; // a layout's left offset is at 12
    }
    ar.ReadExact(&m_KeptWord, sizeof m_KeptWord);
    // the check tests the first layout's last dot from the anchor
    m_Face = PotentioRect();
    m_Face.m_Right = static_cast<int16_t>(m_Body.m_Width - 1);
    m_Face.m_Bottom = static_cast<int16_t>(m_Body.m_Height - 1);
}

uint32_t CPotentioMeterFileRecord::GetRecordSize() const
{
    uint32_t size = kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Options +
                    sizeof m_Address + sizeof m_KeptBlock + sizeof m_Body +
                    4u * (m_Body.m_Count1 + m_Body.m_Count2) + sizeof m_Colours + sizeof m_KeptWord;
    for (const PotentioKnobSet& layout : m_Knobs)
        size += layout.StoredSize();
    return size;
}

// The range flag is one value: 0 or 1 is taken over, any other leaves the editor's; the later formats'
// second flag is not stored.
void CPotentioMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& meter = static_cast<PotentioMeterRecord&>(editorRecord);
    const int32_t flagBefore = meter.OptionFlagA();
    const uint32_t secondFlagBefore = meter.OptionFlagB();
    PartToEditor260(meter, [this](PotentioMeterRecord& converted)
                    { ser330::CPotentioMeterFileRecord::ToEditorObject(converted); });
    meter.OptionFlagA() = m_Options.m_Flags <= kRangeFlagOn ? m_Options.m_Flags : flagBefore;
    meter.OptionFlagB() = secondFlagBefore;
}
} // namespace ser260
