// The meter's stream and whole-number limits as the older formats (4.10, 4.50) store them.
#include <cmath>
#include <cstring>

#include "CArchive.h"
#include "CArchiveException.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/MeterRecord.h"

using namespace FixedBlockExchange;

namespace
{
constexpr uint32_t kUnsignedType = 2;
// The parts add up to 68 bytes. OlderLengthsFromEditor adds the head, both texts and four bytes
// per design list entry to get the scale offset.
constexpr uint32_t kOlderBodyToListEnd = 32 + 8 + 12 + 16; // body, value address, text area, design block
constexpr uint16_t kOlderScaleBlockLength = 56, kOlderScaleTextBlockLength = 28;
constexpr size_t kBodyHeadSize = 24; // the body up to its two range cells
// Head size plus 4 plus 4 gives the 32 bytes that kOlderBodyToListEnd counts for the body, as each
// range cell is stored with four bytes. A block added to SerializeOlderLayout has to be added here
// too.
constexpr uint32_t kOlderFixedSize = sizeof(MeterHead) + kBodyHeadSize + 4 + 4 + sizeof(UsedTagEntry) +
                                     sizeof(MeterTextArea) + sizeof(MeterDesignBlock) +
                                     sizeof(MeterScaleBlock) + 24 + 4 + sizeof(MeterZoneHeader);

// A value truncated toward zero to 32 bits, in the first four bytes of a zeroed cell; an unsigned value
// above the signed range keeps its bit pattern.
template <size_t kSize> void StoreWhole(double value, std::array<uint8_t, kSize>& cell)
{
    cell.fill(0);
    // The step through 64 bits lets one cast serve both signs: 3000000000 becomes 0xB2D05E00 and
    // -1.5 becomes 0xFFFFFFFF. A direct cast of a negative double to an unsigned type would be
    // undefined.
    const uint32_t bits = static_cast<uint32_t>(static_cast<int64_t>(std::trunc(value)));
    std::memcpy(cell.data(), &bits, sizeof bits);
}

double StoredWhole(const uint8_t* bytes, uint32_t dataType)
{
    uint32_t bits = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    // The same four bytes give two results: 0xFFFFFFFF is 4294967295 for the unsigned type and -1
    // for any other.
    return dataType == kUnsignedType ? static_cast<double>(bits) : static_cast<int32_t>(bits);
}
} // namespace

// The zone count and the design counts come from the blocks just read: counts beyond their tables fail
// the load before anything is read into them.
void CMeterFileRecord::SerializeOlderLayout(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    ExchangeHeadAndTexts(ar);
    Exchange(ar, &m_Body, kBodyHeadSize);
    if (!storing)
    {
        // The stream fills just the first four bytes of each cell, so clearing both first keeps
        // bytes of an earlier load out of the rest.
        m_Body.m_RangeMax.fill(0);
        m_Body.m_RangeMin.fill(0);
    }
    Exchange(ar, m_Body.m_RangeMax.data(), 4);
    Exchange(ar, m_Body.m_RangeMin.data(), 4);
    ExchangeAddressToScale(ar);
    Exchange(ar, m_Label.m_Bytes.data(), kOlderLabelSize);
    ExchangeEmptyText(ar);
    Exchange(ar, &m_ZoneHeader, sizeof m_ZoneHeader);
    if (!storing)
    {
        if (m_ZoneHeader.m_Count > kMostZones)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // WholeLimitsToEditor reads four zones whatever the count is, so entries the stream does
        // not fill must hold their defaults.
        m_Zones.fill(MeterZone());
    }
    for (uint32_t i = 0; i < m_ZoneHeader.m_Count; ++i)
        Exchange(ar, &m_Zones[i], kOlderZoneSize);
}

uint32_t CMeterFileRecord::OlderLayoutSize() const
{
    // Depends on the texts, the design counts and the zone count, so these must be set before the
    // size is asked for. Library block and zones follow the same conditions as the stream.
    return kFamilyBlockSize + kOlderFixedSize + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           4u * (m_Design.m_CountA + m_Design.m_CountB) +
           static_cast<uint32_t>(kOlderZoneSize) * m_ZoneHeader.m_Count + (StoresLibraryBlock() ? 8 : 0);
}

void CMeterFileRecord::WholeLimitsFromEditor(MeterRecord& meter)
{
    StoreWhole(meter.ScaleMaximum(), m_Body.m_RangeMax);
    StoreWhole(meter.ScaleMinimum(), m_Body.m_RangeMin);
    m_Scale.m_RangeMax = m_Body.m_RangeMax;
    m_Scale.m_RangeMin = m_Body.m_RangeMin;
    const uint32_t count = m_ZoneHeader.m_Count;
    // With three zones, the first two take band limits 1 and 2 and the last takes the scale
    // maximum, so the zones end where the scale ends. The zone count must be set beforehand.
    for (uint32_t i = 0; i < count && i < kMostZones; ++i)
    {
        const double bound =
            i + 1 < count ? meter.BandUpperLimit(static_cast<int>(i) + 1) : meter.ScaleMaximum();
        StoreWhole(bound, m_Zones[i].m_UpperLimit);
    }
}

void CMeterFileRecord::OlderLengthsFromEditor(MeterRecord& meter)
{
    const uint32_t lists = 4u * (m_Design.m_CountB + m_Design.m_CountA);
    // The length covers the block and both lists: counts of 3 and 2 give 16 + 20 = 36.
    m_Design.m_Length = static_cast<uint8_t>(16 + lists);
    m_Body.m_ScaleOffset =
        sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) + kOlderBodyToListEnd + lists;
    const uint32_t text =
        meter.m_LimitA.LabelFlag() == 1 ? static_cast<uint32_t>(meter.m_LimitA.LabelText().GetLength()) : 0;
    // Just whole groups of four characters are counted. A text of 10 characters counts as 8, which
    // makes the scale block 64 long and its text block 36.
    const uint32_t counted = text - text % 4;
    m_Scale.m_Length = static_cast<uint16_t>(kOlderScaleBlockLength + counted);
    const uint16_t textBlock = static_cast<uint16_t>(kOlderScaleTextBlockLength + counted);
    std::memcpy(m_Label.m_Bytes.data(), &textBlock, sizeof textBlock);
    m_ZoneHeader.m_Length =
        static_cast<uint16_t>(kOlderZoneSize * m_ZoneHeader.m_Count + sizeof m_ZoneHeader);
}

void CMeterFileRecord::WholeLimitsToEditor(MeterRecord& meter) const
{
    // The stored bits do not tell their sign, so the editor record must have its data type before
    // the limits are converted.
    const uint32_t dataType = meter.DataKind();
    meter.ScaleMaximum() = StoredWhole(m_Body.m_RangeMax.data(), dataType);
    meter.SetScaleMinimum(StoredWhole(m_Body.m_RangeMin.data(), dataType));
    for (int i = 0; i < 4; ++i)
        meter.BandUpperLimit(i + 1) =
            StoredWhole(m_Zones[static_cast<size_t>(i)].m_UpperLimit.data(), dataType);
}

CMeterFileRecord::GaugeFields CMeterFileRecord::TakeGaugeFields(MeterRecord& meter)
{
    // The braces fill GaugeFields by position, so the order here has to stay that of its members;
    // RestoreGaugeFields puts the same four values back.
    DataLimitBlock& scale = meter.m_LimitA;
    return {meter.m_Scale1LabelColor, scale.m_TotalDigits, scale.m_DecimalDigits, scale.m_FixedDecimalsFlag};
}

void CMeterFileRecord::RestoreGaugeFields(MeterRecord& meter, const GaugeFields& fields)
{
    DataLimitBlock& scale = meter.m_LimitA;
    meter.m_Scale1LabelColor = fields.colour;
    scale.m_TotalDigits = fields.gaugeByte;
    scale.m_DecimalDigits = fields.option;
    scale.m_FixedDecimalsFlag = fields.optionFlag;
}
