#include "Format260/Records/CBarGraphFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/BarGraphRecord.h"

namespace ser260
{
namespace
{
// The limit bits 2.60 stores: the two limits, their source and two further switches.
constexpr uint8_t kStoredOptions = 0x1F;
constexpr uint8_t kLimitsFromAddresses = 0x04;
} // namespace

void CBarGraphFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Class);
    ar.ReadExact(&m_Values, sizeof m_Values);
    if (m_Values.m_BarCount > kMostBars)
        throw new CArchiveException(CArchiveException::badIndex);
    m_Values.m_RangeSources = 0;
    m_Values.m_Security = 0;
    m_Values.m_Options &= kStoredOptions;
    if (m_Values.m_Options & kLimitsFromAddresses)
    {
        ClearUnusedBytes(m_Values.m_UpperLimit);
        ClearUnusedBytes(m_Values.m_LowerLimit);
    }
    ar.ReadExact(&m_Extra, sizeof m_Extra);
    ClearUnusedBytes(m_Extra.m_Address);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    m_Bars.fill(BarGraphBar());
    ar.ReadExact(m_Bars.data(), static_cast<UINT>(m_Values.m_BarCount * sizeof(BarGraphBar)));
    for (uint8_t i = 0; i < m_Values.m_BarCount; ++i)
        ClearUnusedBytes(m_Bars[i].m_Address);
    ar.ReadExact(&m_Scale, sizeof m_Scale);
    m_CaptionBlock = BarGraphCaptionBlock();
    ar.ReadExact(&m_CaptionBlock, CaptionBlockBytes());
    ReadPaddedString(ar, m_Caption);
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Class + PaddedSize(m_ObjectComment) + sizeof m_Values + sizeof m_Extra +
           sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2) +
           static_cast<uint32_t>(sizeof(BarGraphBar)) * m_Values.m_BarCount + sizeof m_Scale + CaptionBlockBytes() +
           PaddedSize(m_Caption);
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<BarGraphRecord&>(editorRecord),
                    [this](BarGraphRecord& bar) { ser270::CBarGraphFileRecord::ToEditorObject(bar); });
}
} // namespace ser260
