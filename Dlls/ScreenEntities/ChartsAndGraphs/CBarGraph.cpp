#include "ChartsAndGraphs/CBarGraph.h"

#include "ScreenObjectSeries.h"

#include "ChartsAndGraphs/AxisTitle.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace BarGraphFields;

// Every bar's word, the scale ends and the reference while read from device words, the limits while
// both their flags are set, then the write address: registered, released, moved, validated,
// advanced and remapped alike.
PartAddressSet CBarGraph::AddressSet(BarGraphRecord& record)
{
    PartAddressSet set;
    for (INT_PTR i = 0; i < record.m_Bars.GetSize(); ++i)
        set.Add(BarAddress(record.m_Bars[i]));
    if (ScreenObjectSeries().barGraphRangeAddressesTogether)
    {
        // The reference and both range ends go together, under the range setting.
        if (record.RangeFromAddressesFlag() == 1)
            for (uint32_t* handle : {&ReferenceAddress(record), &MaximumAddress(record), &MinimumAddress(record)})
                set.Add(*handle);
    }
    else
    {
        if (ReferenceFromAddress(record) == 1)
            set.Add(ReferenceAddress(record));
        if (MaximumFromAddress(record) == 1)
            set.Add(MaximumAddress(record));
        if (MinimumFromAddress(record) == 1)
            set.Add(MinimumAddress(record));
    }
    if (LimitsFromAddresses(record) == 1 && LowerLimitUsed(record) == 1)
        set.Add(LowerLimitAddress(record));
    if (LimitsFromAddresses(record) == 1 && UpperLimitUsed(record) == 1)
        set.Add(UpperLimitAddress(record));
    if (WriteAddressFlag(record) == 1)
        set.Add(WriteAddress(record));
    return set;
}

// A graph without bars counts an address problem; the words read are read uses of the data type's
// size, the write address a write use of one word.
void CBarGraph::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (m_record.m_Bars.GetSize() == 0)
        CountProblem(check.AddressProblemCount(), check, problem);
    const int words = GetDataTypeWordCount(static_cast<int>(DataType(m_record)));
    PartAddressSet addresses = AddressSet(m_record);
    const int reads = WriteAddressFlag(m_record) == 1 ? addresses.count - 1 : addresses.count;
    for (int i = 0; i < addresses.count; ++i)
    {
        const bool read = i < reads;
        if (CheckUsedAddress(*addresses.handles[i], check, problem))
            CollectAddress(addresses.handles[i], read ? 1 : 2, check, read ? words : 1);
    }
}

// A rebuilt graph takes only the graph style from the kind's defaults.
void CBarGraph::TakeNamedKindDefaults(BarGraphRecord& record)
{
    BarGraphRecord defaults(record);
    if (RequestKindDefaults(defaults) == 1)
        Style(record) = Style(defaults);
}

int CBarGraph::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1:
        StartPage(m_record) = 2;
        break;
    case 4:
        StartPage(m_record) = 3;
        break;
    case 6:
        StartPage(m_record) = extended ? 4 : 0;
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

// The address texts are those of the first bar's word; the title that of the style's axis.
int CBarGraph::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo:
    {
        uint32_t none = 0;
        uint32_t* first = m_record.m_Bars.GetSize() > 0 ? &BarAddress(m_record.m_Bars[0]) : &none;
        const int answer = QueryDataPart(code, data, first, false);
        if (answer == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        info.m_DataFormat = DataType(m_record);
        GetTriggerConditionText(&info.m_TriggerText, m_record.m_Trigger, 1);
        FillAxisTitleInfo(info, m_record,
                          IsVertical(m_record) ? VerticalAxis(m_record) : HorizontalAxis(m_record));
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CBarGraph::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

// The design, the sample bars with their axis, then the labels with the first bar's address.
int CBarGraph::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawBars(dc, *options);
    const uint32_t first = m_record.m_Bars.GetSize() > 0 ? BarAddress(m_record.m_Bars[0]) : 0;
    DrawButtonLabels(dc, *options, first, false);
    return result;
}
