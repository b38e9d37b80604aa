#include "Format410/Records/CMeterFileRecord.h"

#include <cstring>

#include "CArchive.h"
#include "CArchiveException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "UiText.h"

using namespace FixedBlockExchange;

namespace ser410
{
bool CMeterFileRecord::s_ScaleTextLossReported = false;

namespace
{
constexpr uint32_t kUnsignedType = 2;
constexpr size_t kValueHeadSize = 24; // the value block up to its two limits
constexpr uint32_t kBlocksToListEnd = 32 + 8 + 12 + 16;
constexpr uint32_t kFixedBlocksSize = sizeof(MeterHead) + 32 + sizeof(UsedTagEntry) + sizeof(MeterTextArea) +
                                     sizeof(MeterDesignBlock) + sizeof(MeterScaleBlock) +
                                     CMeterFileRecord::kFrameSize + 4 + sizeof(MeterZoneHeader);
constexpr uint16_t kScaleBlocksLength = 56, kFrameBlocksLength = 28;

MeterRecord& AsMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MeterRecord&>(static_cast<const MeterRecord&>(editorRecord));
}

// A value truncated toward zero to 32 bits, in the first four bytes of a cell.
void StoreWhole(double value, uint8_t* bytes)
{
    const int32_t whole = static_cast<int32_t>(value);
    std::memcpy(bytes, &whole, sizeof whole);
}

double StoredWhole(const uint8_t* bytes, uint32_t dataType)
{
    int32_t whole = 0;
    std::memcpy(&whole, bytes, sizeof whole);
    return dataType == kUnsignedType ? static_cast<double>(static_cast<uint32_t>(whole)) : whole;
}

// The scale text's length as both scale lengths count it, rounded down to whole words.
uint16_t CountedTextLength(MeterRecord& meter)
{
    const uint32_t length =
        meter.m_LimitA.LabelFlag() == 1 ? static_cast<uint32_t>(meter.m_LimitA.LabelText().GetLength()) : 0;
    return static_cast<uint16_t>(length - length % 4);
}
} // namespace

CMeterFileRecord::CMeterFileRecord()
{
    m_Design.m_DesignKind1 = 0;
    m_Design.m_DesignKind2 = 0;
    m_Design.m_Length = 0;
    m_Scale.m_Fixed2 = 0;
    m_Scale.m_Length = 0;
    m_TextArea.m_Fixed = 0;
}

void CMeterFileRecord::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    if (storing)
    {
        m_Head.m_Length = StoredBlockLength(sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment));
        m_ZoneHeader.m_Count = StoredTableCount(m_ZoneHeader.m_Count, kMostZones);
    }
    ::CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Head, sizeof m_Head);
    ExchangeName(ar);
    if (!storing)
        m_ObjectComment.Empty();
    ExchangePaddedString(ar, m_ObjectComment);
    ExchangeValueBlock(ar);
    if (IsLibraryRecord())
        Exchange(ar, &m_LibraryLevel, sizeof m_LibraryLevel);
    Exchange(ar, &m_ValueAddress, sizeof m_ValueAddress);
    Exchange(ar, &m_TextArea, sizeof m_TextArea);
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
    Exchange(ar, &m_Scale, sizeof m_Scale);
    Exchange(ar, m_Frame.data(), m_Frame.size());
    ExchangeEmptyText(ar);
    Exchange(ar, &m_ZoneHeader, sizeof m_ZoneHeader);
    ExchangeZones(ar);
}

// The value block holds format 4.70's body up to the level, then each limit as one 32-bit cell.
void CMeterFileRecord::ExchangeValueBlock(CArchive& ar)
{
    Exchange(ar, &m_Body, kValueHeadSize);
    if (!ar.IsStoring())
    {
        m_Body.m_RangeMax.fill(0);
        m_Body.m_RangeMin.fill(0);
    }
    Exchange(ar, m_Body.m_RangeMax.data(), 4);
    Exchange(ar, m_Body.m_RangeMin.data(), 4);
}

// A zone count beyond the record's five zones fails the load before any zone is read.
void CMeterFileRecord::ExchangeZones(CArchive& ar)
{
    if (!ar.IsStoring())
    {
        if (m_ZoneHeader.m_Count > kMostZones)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_Zones.fill(MeterZone());
    }
    for (uint32_t i = 0; i < m_ZoneHeader.m_Count; ++i)
        Exchange(ar, &m_Zones[i], kStoredZoneSize);
}

uint32_t CMeterFileRecord::GetRecordSize() const
{
    return kFamilyBlockSize + kFixedBlocksSize + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           4u * (m_Design.m_CountA + m_Design.m_CountB) +
           static_cast<uint32_t>(kStoredZoneSize) * m_ZoneHeader.m_Count + (IsLibraryRecord() ? 8 : 0);
}

void CMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    ::CMeterFileRecord::FromEditorObject(editorRecord);
    // a picture design keeps its first colour here
    m_Head.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(meter));
    m_Body.m_PlateColour = m_Head.m_PlateColour;
    const uint32_t lists = 4u * (m_Design.m_CountB + m_Design.m_CountA);
    m_Design.m_DesignKind1 = 0;
    m_Design.m_DesignKind2 = 0;
    m_Design.m_Length = static_cast<uint8_t>(16 + lists);
    m_Body.m_ScaleOffset = sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                           kBlocksToListEnd + lists;
    const uint16_t text = CountedTextLength(meter);
    m_Scale.m_Length = static_cast<uint16_t>(kScaleBlocksLength + text);
    const uint16_t frame = static_cast<uint16_t>(kFrameBlocksLength + text);
    std::memcpy(m_Frame.data(), &frame, sizeof frame);
    m_ZoneHeader.m_Length = static_cast<uint16_t>(kStoredZoneSize * m_ZoneHeader.m_Count + 4);
    LimitsFromEditor(meter);
    ReportLostScaleText(meter);
}

void CMeterFileRecord::ReportLostScaleText(MeterRecord& meter) const
{
    if (s_ScaleTextLossReported || meter.m_LimitA.LabelFlag() != 1 || meter.m_LimitA.LabelText().IsEmpty())
        return;
    s_ScaleTextLossReported = true;
    CString shown;
    FetchMessageText(TXT_MSG_SER_METER_SCALE_TEXT_LOST, shown);
    shown += " (" + m_ObjectName + ")";
    AfxMessageBox(shown, MB_OK | MB_ICONWARNING);
}

void CMeterFileRecord::ResetObjectNumbers()
{
    ::CMeterFileRecord::ResetObjectNumbers();
    s_ScaleTextLossReported = false;
}

// Limits, scale limits and zone bounds as whole numbers, whatever the data type.
void CMeterFileRecord::LimitsFromEditor(MeterRecord& meter)
{
    for (auto* cell : {&m_Body.m_RangeMax, &m_Body.m_RangeMin, &m_Scale.m_RangeMax, &m_Scale.m_RangeMin})
        cell->fill(0);
    StoreWhole(meter.ScaleMaximum(), m_Body.m_RangeMax.data());
    StoreWhole(meter.ScaleMinimum(), m_Body.m_RangeMin.data());
    m_Scale.m_RangeMax = m_Body.m_RangeMax;
    m_Scale.m_RangeMin = m_Body.m_RangeMin;
    const uint32_t count = m_ZoneHeader.m_Count;
    for (uint32_t i = 0; i < count; ++i)
    {
        const double bound = i + 1 < count ? meter.BandUpperLimit(static_cast<int>(i) + 1) : meter.ScaleMaximum();
        m_Zones[i].m_UpperLimit.fill(0);
        StoreWhole(bound, m_Zones[i].m_UpperLimit.data());
    }
}

void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    // the gauge fields have no bytes in this format and stay as they are
    const DataLimitBlock gaugeBefore = meter.m_LimitA;
    ::CMeterFileRecord::ToEditorObject(editorRecord);
    meter.m_LimitA.LabelColour() = const_cast<DataLimitBlock&>(gaugeBefore).LabelColour();
    meter.m_LimitA.m_TotalDigits = gaugeBefore.m_TotalDigits;
    meter.m_LimitA.m_DecimalDigits = gaugeBefore.m_DecimalDigits;
    meter.m_LimitA.m_FixedDecimalsFlag = gaugeBefore.m_FixedDecimalsFlag;
    LimitsToEditor(meter);
}

// All four zone bounds are read back, whatever the zone count.
void CMeterFileRecord::LimitsToEditor(MeterRecord& meter) const
{
    const uint32_t dataType = meter.DataKind();
    meter.ScaleMaximum() = StoredWhole(m_Body.m_RangeMax.data(), dataType);
    meter.SetScaleMinimum(StoredWhole(m_Body.m_RangeMin.data(), dataType));
    for (int i = 0; i < 4; ++i)
        meter.BandUpperLimit(i + 1) = StoredWhole(m_Zones[static_cast<size_t>(i)].m_UpperLimit.data(), dataType);
}
} // namespace ser410
