// The record fields that travel between a part and the default of its kind, by name, and the one
// place that knows where each lives in the part records.
#pragma once
#include <cstdint>

class DataRecord;

enum class KindDefaultField
{
    DesignSource,
    DesignA,
    DesignB,
    DesignWord1, // DesignWord2 to DesignWord13 follow in order
    DesignWord13 = DesignWord1 + 12,
    PartsWord1, // PartsWord2 to PartsWord5 follow in order
    PartsWord5 = PartsWord1 + 4,
    PartsStyleByte,
    VerticalAlignment,
    HorizontalAlignment,
    PartsOption1,
    PartsOption2,
    OffColour,
    OnColour,
    LampStateWord1, // LampStateWord2 to LampStateWord5 follow in order: a multi-lamp's first state
    LampStateWord5 = LampStateWord1 + 4,
    // The kinds' own settings, each a word of its kind's record (KindDefaultField.cpp names them).
    PotentioMeterSetting,
    PieChartSetting,
    InputSetting1, // InputSetting2 to InputSetting4 follow in order: the inputs' value look
    InputSetting4 = InputSetting1 + 3,
    DisplaySetting1,
    DisplaySetting2,
    AlarmListSetting1,
    AlarmListSetting2,
    AlarmLogSetting1, // AlarmLogSetting2 to AlarmLogSetting6 follow in order
    AlarmLogSetting6 = AlarmLogSetting1 + 5,
    GraphSetting,
    KeypadDesign,
    TextFigureSetting1, // TextFigureSetting2 to TextFigureSetting7 follow in order
    TextFigureSetting7 = TextFigureSetting1 + 6,
};

constexpr KindDefaultField DesignWord(int number)
{
    return static_cast<KindDefaultField>(static_cast<int>(KindDefaultField::DesignWord1) + number - 1);
}

constexpr KindDefaultField PartsWord(int number)
{
    return static_cast<KindDefaultField>(static_cast<int>(KindDefaultField::PartsWord1) + number - 1);
}

constexpr KindDefaultField LampStateWord(int number)
{
    return static_cast<KindDefaultField>(static_cast<int>(KindDefaultField::LampStateWord1) + number - 1);
}

constexpr KindDefaultField Numbered(KindDefaultField first, int number)
{
    return static_cast<KindDefaultField>(static_cast<int>(first) + number - 1);
}

// False when the record has no such field (another level of record).
bool ReadKindField(const DataRecord& record, KindDefaultField field, int64_t& value);
bool WriteKindField(DataRecord& record, KindDefaultField field, int64_t value);
// The field's value from one record into another, where both have it.
void CopyKindField(const DataRecord& from, DataRecord& to, KindDefaultField field);
// The field's value; 0 when the record has no such field.
int64_t KindFieldOf(const DataRecord& record, KindDefaultField field);
