#include "ChartsAndGraphs/CTrendChart.h"

#include "ChartsAndGraphs/AxisTitle.h"
#include "ScreenObjectSeries.h"

#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace TrendChartFields;

CTrendChart::CTrendChart(int mode, const TrendChartRecord& record)
{
    Build(mode, record);
    if ((mode != CREATION_LOADED && mode != CREATION_DESIGN_ENTRY) || ChartKind(m_record) == kOneWordChart ||
        !ScreenObjectSeries().trendChartChannelFlags)
        return;
    for (INT_PTR i = 0; i < m_record.m_Pens.GetSize(); ++i)
    {
        TrendPenEntry& channel = m_record.m_Pens[i];
        if (ChannelNumber(channel) != 0 && ChannelFlag(channel) == 0)
            ChannelFlag(channel) = 1;
    }
}

// The seven device words (four in some series), then the range ends read from device words, the range words' two
// further addresses and the limits read from device words: registered, released, moved, validated, advanced and
// remapped alike.
PartAddressSet CTrendChart::AddressSet(TrendChartRecord& record)
{
    PartAddressSet set;
    set.Add(ControlAddress(record, 3));
    set.Add(CommonAddress(record));
    set.Add(ControlAddress(record, 2));
    set.Add(ControlAddress(record, 1));
    // The series with four device words have none of the three further ones.
    if (ScreenObjectSeries().trendChartFurtherAddresses)
        for (int n = 4; n <= 6; ++n)
            set.Add(FurtherAddress(record, n));
    if (MinimumFromAddress(record) == 1)
        set.Add(MinimumAddress(record));
    if (MaximumFromAddress(record) == 1)
        set.Add(MaximumAddress(record));
    set.Add(RangeAddress(record, 1));
    set.Add(RangeAddress(record, 2));
    // the Data over page's two limits, when they are read from device words
    if (record.LimitSource() == 1)
    {
        set.Add(record.LowerLimitHandle());
        set.Add(record.UpperLimitHandle());
    }
    return set;
}

void CTrendChart::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    const bool oneWord = ChartKind(m_record) == kOneWordChart;
    if (oneWord)
        check.TrendChartCount() += 1;
    if (ControlAddressFlag(m_record) == 1)
        for (int n = 1; n <= 3; ++n)
            if (CheckUsedAddress(ControlAddress(m_record, n), check, problem))
                CollectAddress(&ControlAddress(m_record, n), 1, check, 1);
    if (oneWord && CheckUsedAddress(CommonAddress(m_record), check, problem))
        CollectAddress(&CommonAddress(m_record), 1, check, 2);
}

// A rebuilt chart takes only the chart kind from the kind's defaults.
void CTrendChart::TakeNamedKindDefaults(TrendChartRecord& record)
{
    TrendChartRecord defaults(record);
    if (RequestKindDefaults(defaults) == 1)
        ChartKind(record) = ChartKind(defaults);
}

int CTrendChart::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1:
        StartPage(m_record) = 1;
        break;
    case 4:
        StartPage(m_record) = 3;
        break;
    case 5:
        StartPage(m_record) = 2;
        break;
    case 6:
        StartPage(m_record) = 4;
        break;
    case 8:
        StartPage(m_record) = extended ? 5 : 0;
        break;
    case 9:
        StartPage(m_record) = extended ? 6 : 0;
        break;
    case 10:
        StartPage(m_record) = 7;
        break;
    default:
        StartPage(m_record) = 0;
        break;
    }
    return 1;
}

// The address text is the sampled word of a one-word chart, else the first channel's number.
int CTrendChart::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo:
    {
        const bool oneWord = ChartKind(m_record) == kOneWordChart;
        const int answer = QueryDataPart(code, data, oneWord ? &CommonAddress(m_record) : nullptr, false);
        if (answer == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        info.m_DataFormat = DataType(m_record);
        GetTriggerConditionText(&info.m_TriggerText, m_record.m_Trigger, 1);
        info.m_TriggerTip = m_record.m_Trigger.m_Note;
        if (!oneWord)
        {
            info.m_AddressText.Empty();
            if (m_record.m_Pens.GetSize() > 0)
                info.m_AddressText.Format("%d", static_cast<int32_t>(ChannelNumber(m_record.m_Pens[0])));
        }
        FillAxisTitleInfo(info, m_record, TimeAxis(m_record));
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CTrendChart::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

// The design, the chart preview, then the labels: a one-word chart shows its address, the others
// their first channel's number.
int CTrendChart::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawChart(dc, *options);
    RECT text;
    GetNormalizedRect(m_record, &text);
    text.left += 2;
    if (ChartKind(m_record) == kOneWordChart)
        DrawButtonLabels(dc, *options, CommonAddress(m_record), false);
    else
    {
        EditorViewOptions view(*options);
        view.m_ShowAddresses = 0;
        DrawButtonLabels(dc, view, 0, false);
        DrawChannelLabel(dc, *options, text);
    }
    return result;
}
