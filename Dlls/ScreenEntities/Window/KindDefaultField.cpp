/*
 * Maps each KindDefaultField to the record member that holds it, and reads, writes or copies a
 * value through that mapping. PlaceOf picks the member from the field's position in the enum and
 * the record's dynamic type, and returns a FieldPlace with one pointer set, or none when the
 * record has no such field. ReadKindField and WriteKindField go through that pointer with int64_t
 * as the common carrier; CopyKindField and KindFieldOf build on them. Nothing is kept between
 * calls, but the range tests rest on the order of the enumerators.
 */
#include "Window/KindDefaultField.h"

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
// Where the field lives as a 32-bit, 16-bit or 8-bit member; every pointer null when not here.
struct FieldPlace
{
    // At most one of the three is set. They differ in how a value widens to int64_t: with all bits
    // set, word reads as 4294967295, signedWord as -1 and byte as 255, so a caller that tests a
    // word for -1 must first narrow it to 32 bits.
    uint32_t* word = nullptr;
    int32_t* signedWord = nullptr;
    uint8_t* byte = nullptr;
};

FieldPlace DesignWordPlace(PartAppearanceRecord& record, int number)
{
    // The number must run from 1 to 13 and is not checked here; PlaceOf lets only that range
    // through. The null entry holds the place of design word 11, a signed member set apart below,
    // so that number 12 still lands on m_DesignWord at index 11.
    uint32_t* words[13] = {&record.m_Colour1,
                           &record.m_OnColour2,
                           &record.m_OnFillPattern,
                           &record.m_Colour2,
                           &record.m_OffColour2,
                           &record.m_OffFillPattern,
                           &record.m_Colour3,
                           &record.m_KnobColour,
                           &record.m_ThirdColour,
                           &record.m_DrawingWord,
                           nullptr,
                           &record.m_DesignWord,
                           &record.m_NumberEnabled};
    FieldPlace place;
    if (number == 11)
        place.signedWord = &record.m_CommonAddressMode;
    else
        place.word = words[number - 1];
    return place;
}

// The state's first, third, fourth, fifth and ninth members.
FieldPlace LampStatePlace(DataRecord& record, int number)
{
    FieldPlace place;
    auto* lamp = dynamic_cast<MultiLampRecord*>(&record);
    // A lamp without states has no such field, so a read fails and a write changes nothing; no
    // state is added for it.
    if (lamp == nullptr || lamp->m_StateTexts.GetSize() == 0)
        return place;
    LampStateRecord& state = lamp->m_StateTexts.ElementAt(0);
    uint32_t* words[5] = {&state.m_DesignNumber, &state.m_Colour1, &state.m_Colour2, &state.m_Pattern,
                          &state.m_Colour3};
    place.word = words[number - 1];
    return place;
}

// Turns a field back into its 1-based number in a run, the reverse of Numbered: InputSetting1
// gives 1 and the field two places after it gives 3.
int NumberIn(KindDefaultField field, KindDefaultField first)
{
    return static_cast<int>(field) - static_cast<int>(first) + 1;
}

FieldPlace WordPlace(uint32_t& word)
{
    FieldPlace place;
    place.word = &word;
    return place;
}

FieldPlace SignedPlace(int32_t& word)
{
    FieldPlace place;
    place.signedWord = &word;
    return place;
}

FieldPlace BytePlace(uint8_t& byte)
{
    FieldPlace place;
    place.byte = &byte;
    return place;
}

// The value look both inputs take from their default, in record order: the value's alignment, the
// input text colour, the second colour and the project-database flag of the data-part level.
FieldPlace InputSettingPlace(DataRecord& record, int number)
{
    // The casts go to the two input kinds and not to DataPartsRecord itself, so other data parts
    // are turned away even though they have the same members.
    DataPartsRecord* data = dynamic_cast<NumInputRecord*>(&record);
    if (data == nullptr)
        data = dynamic_cast<ChrInputRecord*>(&record);
    if (data == nullptr)
        return {};
    // Setting 1 is m_field4[1], the same member that DisplaySettingPlace gives for its setting 2.
    // The DataPartsRecord:: prefix picks the base level's member even if a derived record declares
    // the same name.
    uint32_t* words[4] = {&data->DataPartsRecord::m_field4[1], &data->DataPartsRecord::m_field6,
                          &data->DataPartsRecord::m_SecondColour, &data->DataPartsRecord::m_SecondColourOff};
    return WordPlace(*words[number - 1]);
}

// The displays' text colour, then (numeric display and calendar) the value's alignment.
FieldPlace DisplaySettingPlace(DataRecord& record, int number)
{
    // The kinds that have both settings are tried first. The message kinds are tried only for
    // setting 1, so their setting 2 is reported as not there.
    DataPartsRecord* twoSettings = dynamic_cast<NumDisplayRecord*>(&record);
    if (twoSettings == nullptr)
        twoSettings = dynamic_cast<CalendarRecord*>(&record);
    DataPartsRecord* data = twoSettings;
    if (data == nullptr && number == 1)
        data = dynamic_cast<MessageDisplayRecord*>(&record);
    if (data == nullptr && number == 1)
        data = dynamic_cast<MessageSwitchRecord*>(&record);
    if (data == nullptr)
        return {};
    return WordPlace(data->DataPartsRecord::m_field4[number - 1]);
}

// The separator-line flag and the line colour of the list.
FieldPlace AlarmListSettingPlace(DataRecord& record, int number)
{
    auto* list = dynamic_cast<AlarmListDisplayRecord*>(&record);
    if (list == nullptr)
        return {};
    return WordPlace(number == 1 ? list->OptionalColourFlag() : list->OptionalColour());
}

// The separator-line flag, the line colour, the title colour and the three date columns' colours.
FieldPlace AlarmLogSettingPlace(DataRecord& record, int number)
{
    auto* log = dynamic_cast<AlarmLogRecord*>(&record);
    if (log == nullptr)
        return {};
    uint32_t* words[6] = {&log->OptionalColourFlag(), &log->OptionalColour(), &log->m_TitleColour,
                          &log->m_Colours[0],         &log->m_Colours[1],     &log->m_Colours[2]};
    return WordPlace(*words[number - 1]);
}

// The graph kinds' first own word: the bar graph's style, the trend chart's chart kind, the meter's
// type.
FieldPlace GraphSettingPlace(DataRecord& record)
{
    // One field stands for a different member in each graph kind. A copy between two graph kinds
    // would succeed and put, say, a bar graph's style into a meter's type, so both records should
    // be of the same kind.
    if (auto* bar = dynamic_cast<BarGraphRecord*>(&record))
        return WordPlace(bar->m_Direction);
    if (auto* trend = dynamic_cast<TrendChartRecord*>(&record))
        return WordPlace(trend->ChartKind());
    if (auto* meter = dynamic_cast<MeterRecord*>(&record))
        return WordPlace(meter->m_MeterType);
    return {};
}

// What a new text figure starts from: its style, both magnifications, its three colours and the cell
// size of fixed-cell panel fonts.
FieldPlace TextFigureSettingPlace(DataRecord& record, int number)
{
    auto* text = dynamic_cast<TextFigureRecord*>(&record);
    if (text == nullptr)
        return {};
    // The first three settings are signed, the colours unsigned and the cell size a single byte,
    // so a larger number written there is cut to its low 8 bits: 300 becomes 44.
    switch (number)
    {
    case 1:
        return SignedPlace(text->m_TextStyle);
    case 2:
        return SignedPlace(text->m_WidthMagnification);
    case 3:
        return SignedPlace(text->m_HeightMagnification);
    case 4:
        return WordPlace(text->m_TextColour);
    case 5:
        return WordPlace(text->m_BackgroundColour);
    case 6:
        return WordPlace(text->m_ShadowColour);
    default:
        return BytePlace(text->m_CellSize);
    }
}

// The kinds' own settings; every pointer null when the record is not of a kind that has the field.
FieldPlace KindSettingPlace(DataRecord& record, KindDefaultField field)
{
    using F = KindDefaultField;
    // Runs are tested by range because the fields inside them, such as the second input setting,
    // have no enumerator that a case label could name.
    if (field >= F::InputSetting1 && field <= F::InputSetting4)
        return InputSettingPlace(record, NumberIn(field, F::InputSetting1));
    if (field == F::DisplaySetting1 || field == F::DisplaySetting2)
        return DisplaySettingPlace(record, NumberIn(field, F::DisplaySetting1));
    if (field == F::AlarmListSetting1 || field == F::AlarmListSetting2)
        return AlarmListSettingPlace(record, NumberIn(field, F::AlarmListSetting1));
    if (field >= F::AlarmLogSetting1 && field <= F::AlarmLogSetting6)
        return AlarmLogSettingPlace(record, NumberIn(field, F::AlarmLogSetting1));
    if (field >= F::TextFigureSetting1 && field <= F::TextFigureSetting7)
        return TextFigureSettingPlace(record, NumberIn(field, F::TextFigureSetting1));
    switch (field)
    {
    case F::PotentioMeterSetting:
        if (auto* meter = dynamic_cast<PotentioMeterRecord*>(&record))
            return WordPlace(meter->m_Direction); // the knob's direction
        return {};
    case F::PieChartSetting:
        if (auto* pie = dynamic_cast<PieChartRecord*>(&record))
            return WordPlace(pie->m_ChartStyle); // the chart's kind
        return {};
    case F::GraphSetting:
        return GraphSettingPlace(record);
    case F::KeypadDesign:
        if (auto* key = dynamic_cast<KeyButtonRecord*>(&record))
            return WordPlace(key->m_SpareKeyWord);
        return {};
    default:
        return {};
    }
}

FieldPlace PlaceOf(DataRecord& record, KindDefaultField field)
{
    FieldPlace place;
    // Everything from PotentioMeterSetting to the end of the enum goes to the kinds' own lookup. A
    // field of the common parts level added behind that enumerator would end there and not be
    // found.
    if (field >= KindDefaultField::PotentioMeterSetting)
        return KindSettingPlace(record, field);
    if (field >= KindDefaultField::LampStateWord1 && field <= KindDefaultField::LampStateWord5)
        return LampStatePlace(record, static_cast<int>(field) -
                                          static_cast<int>(KindDefaultField::LampStateWord1) + 1);
    auto* parts = dynamic_cast<PartsRecord*>(&record);
    if (parts == nullptr)
        return place;
    auto index = static_cast<int>(field);
    if (field >= KindDefaultField::DesignWord1 && field <= KindDefaultField::DesignWord13)
        return DesignWordPlace(*parts, index - static_cast<int>(KindDefaultField::DesignWord1) + 1);
    if (field >= KindDefaultField::PartsWord1 && field <= KindDefaultField::PartsWord5)
    {
        uint32_t* partsWords[5] = {&parts->m_FontNumber, &parts->m_FontSizeCode, &parts->m_StyleWord,
                                   &parts->m_HorizontalMagnification, &parts->m_VerticalMagnification};
        place.word = partsWords[index - static_cast<int>(KindDefaultField::PartsWord1)];
        return place;
    }
    auto* button = dynamic_cast<ButtonPartsRecord*>(&record);
    switch (field)
    {
    case KindDefaultField::DesignSource:
        place.signedWord = &parts->m_AppearanceMode;
        break;
    case KindDefaultField::DesignA:
        place.word = &parts->m_DesignNumbers[0];
        break;
    case KindDefaultField::DesignB:
        place.word = &parts->m_DesignNumbers[1];
        break;
    case KindDefaultField::PartsStyleByte:
        place.byte = &parts->m_TextSize;
        break;
    case KindDefaultField::VerticalAlignment:
        place.word = &parts->m_VerticalAlignment;
        break;
    case KindDefaultField::HorizontalAlignment:
        place.word = &parts->m_HorizontalAlignment;
        break;
    case KindDefaultField::PartsOption1:
        place.word = &parts->m_PartsOption1;
        break;
    case KindDefaultField::PartsOption2:
        place.word = &parts->m_PartsOption2;
        break;
    case KindDefaultField::OffColour:
        place.word = button != nullptr ? &button->m_ButtonColour : nullptr;
        break;
    case KindDefaultField::OnColour:
        place.word = button != nullptr ? &button->m_OnStateColour : nullptr;
        break;
    default:
        break;
    }
    return place;
}
} // namespace

bool ReadKindField(const DataRecord& record, KindDefaultField field, int64_t& value)
{
    // PlaceOf takes a non-const record so that it can serve writing too; this function only reads
    // through the pointer it gets. When the field is missing, value keeps what the caller put in
    // it.
    FieldPlace place = PlaceOf(const_cast<DataRecord&>(record), field);
    if (place.word != nullptr)
        value = *place.word;
    else if (place.signedWord != nullptr)
        value = *place.signedWord;
    else if (place.byte != nullptr)
        value = *place.byte;
    else
        return false;
    return true;
}

bool WriteKindField(DataRecord& record, KindDefaultField field, int64_t value)
{
    FieldPlace place = PlaceOf(record, field);
    // The value is narrowed to the member's width without a range check. A word of 0xFFFFFFFF
    // travels as 4294967295 and comes back with the same 32 bits, and -1 from a signed member sets
    // all bits of an unsigned one.
    if (place.word != nullptr)
        *place.word = static_cast<uint32_t>(value);
    else if (place.signedWord != nullptr)
        *place.signedWord = static_cast<int32_t>(value);
    else if (place.byte != nullptr)
        *place.byte = static_cast<uint8_t>(value);
    else
        return false;
    return true;
}

int64_t KindFieldOf(const DataRecord& record, KindDefaultField field)
{
    // Starting from 0 gives the result for a missing field, so a caller that must tell it from a
    // stored 0 has to use ReadKindField.
    int64_t value = 0;
    ReadKindField(record, field, value);
    return value;
}

void CopyKindField(const DataRecord& from, DataRecord& to, KindDefaultField field)
{
    int64_t value = 0;
    // Either side may lack the field; the copy is then dropped without notice, which lets one
    // field list serve records of different kinds.
    if (ReadKindField(from, field, value))
        WriteKindField(to, field, value);
}
