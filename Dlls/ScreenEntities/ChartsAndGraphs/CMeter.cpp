#include "ChartsAndGraphs/CMeter.h"

#include "ScreenObjectSeries.h"

#include "InputsAndDisplays/NumericPartFields.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace MeterFields;

namespace
{
// The import variant of a rebuilt meter names its dial: 15 a quarter, 16 a half, 17 three quarters.
constexpr uint16_t kFirstDialVariant = 15;
constexpr uint16_t kLastDialVariant = 17;
} // namespace

// Common address, maximum, minimum, then the four boundaries: the order of registration and of
// the paste's validation.
PartAddressSet CMeter::AddressSet(MeterRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    // The series whose meters take range and zones from the record only have the one address.
    if (!ScreenObjectSeries().meterFurtherAddresses)
        return set;
    if (MaximumFromAddress(record) == 1)
        set.Add(MaximumAddress(record));
    if (MinimumFromAddress(record) == 1)
        set.Add(MinimumAddress(record));
    for (int k = 1; k <= kBoundaryCount; ++k)
        if (BoundaryFromAddress(record, k) == 1)
            set.Add(BoundaryAddress(record, k));
    return set;
}

void CMeter::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    const int words = GetDataTypeWordCount(static_cast<int>(DataType(m_record)));
    PartAddressSet addresses = AddressSet(m_record);
    for (int i = 0; i < addresses.count; ++i)
        if (CheckUsedAddress(*addresses.handles[i], check, problem))
            CollectAddress(addresses.handles[i], 1, check, words);
}

void CMeter::PrepareNewRecord(MeterRecord& record, int mode)
{
    if (mode != CREATION_NAMED)
        return;
    if (record.m_PictureImportFlag == 1)
    {
        const uint16_t variant = record.m_NamedRecordWord;
        if (variant >= kFirstDialVariant && variant <= kLastDialVariant)
            MeterType(record) = variant - kFirstDialVariant;
        return;
    }
    TakeProjectDatabaseFlag(record);
    NumericPartFields::Alignment(record) = 2;
}

// A rebuilt meter keeps its settings but the dial type (not over state pictures) and the needle.
void CMeter::TakeNamedKindDefaults(MeterRecord& record)
{
    MeterRecord defaults(record);
    if (RequestKindDefaults(defaults) != 1)
        return;
    if (PartFields::DesignSource(record) != DESIGN_FROM_PICTURES)
        MeterType(record) = MeterType(defaults);
    NeedleColour(record) = NeedleColour(defaults);
}

int CMeter::SelectStartPage(int item)
{
    switch (item)
    {
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CMeter::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo: {
        const int answer = QueryDataPart(code, data, &CommonAddress(m_record), false);
        if (answer != 0)
            static_cast<ObjectTextRecord*>(data)->m_DataFormat = DataType(m_record);
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CMeter::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

// The design, the dial, then the name and address labels and the display group's label; the meter
// shows no condition.
int CMeter::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawMeter(dc, *options);
    EditorViewOptions view(*options);
    view.m_ShowTriggerTexts = 0;
    DrawButtonLabels(dc, view, CommonAddress(m_record), false);
    return result;
}
