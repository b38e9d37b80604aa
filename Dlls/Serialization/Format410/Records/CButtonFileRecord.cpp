#include "Format410/Records/CButtonFileRecord.h"

#include <cstring>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "Format410/Records/TextPartSteps.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "Records/ScreenObjects/FontRecord.h"

namespace ser410
{
CButtonFileRecord::CButtonFileRecord()
{
    m_ButtonLabelBlock.m_VerticalScale = 1;
    m_ButtonLabelBlock.m_HorizontalScale = 1;
}

void CButtonFileRecord::TakeProfileDefaults()
{
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_ButtonLabelBlock.m_VerticalScale = m_ButtonLabelBlock.m_HorizontalScale = 0;
}

BOOL CButtonFileRecord::IsSupportedType(int32_t editorKind) const
{
    return TriggerConditionBlock::IsSupportedKind(editorKind) ? TRUE : FALSE;
}

void CButtonFileRecord::SetLevelPair(int32_t second, int32_t first)
{
    if (!KeepsLibraryGroupNumbers() && (first > kHighestNibbleGroup || second > kHighestNibbleGroup))
        RefuseRecord(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH);
    ::CButtonFileRecord::SetLevelPair(second, first);
}

BOOL CButtonFileRecord::MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                                         CByteArray& bitmap)
{
    if (m_LabelFontValid != 1)
        return FALSE;
    return LabelBitmapRenderer::Render(*this, font, text, faceName, bitmap);
}

void CButtonFileRecord::ApplyLabelFont(FontRecord& font, const CString& faceName) const
{
    if (m_LabelFontValid != 1)
        return;
    ::CButtonFileRecord::ApplyLabelFont(font, faceName);
    LabelBitmapRenderer::CopyReadLabelTo(*this, font);
}

void CButtonFileRecord::SerializeConditions(CArchive& ar)
{
    if (ar.IsStoring())
        ar.Write(m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    else
        ar.ReadExact(m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    TriggerConditionBlock::Serialize(*this, ar);
}

uint32_t CButtonFileRecord::StoredConditionsSize() const
{
    return sizeof m_DisplayConditionSize + TriggerConditionBlock::StoredSize(*this);
}

bool CButtonFileRecord::ShowsPictures() const
{
    constexpr uint8_t kPictureDisplayMode = 3, kKindBits = 0x03;
    const uint8_t kind = Profile().recordFields.pictureKindInLowBits ? m_ButtonDesign.m_DesignBits & kKindBits
                                                                     : m_ButtonDesign.m_DesignBits;
    return kind == kPictureDisplayMode;
}

std::array<int32_t, 2> CButtonFileRecord::SecurityGroupsInUse() const
{
    if (KeepsLibraryGroupNumbers())
        return m_LibraryLevels;
    return ::CButtonFileRecord::SecurityGroupsInUse();
}

void CButtonFileRecord::ConditionsFromEditor(const TriggerConditionSetting& trigger)
{
    TriggerConditionBlock::FromEditor(*this, trigger);
    m_DisplayConditionSize = {static_cast<uint16_t>(TriggerConditionBlock::Size(*this)), 0};
}

void CButtonFileRecord::ConditionsToEditor(TriggerConditionSetting& trigger)
{
    TriggerConditionBlock::ToEditor(*this, trigger);
}
} // namespace ser410
