/*
 * Reads, writes and copies single settings of a record by a field code, so callers need not know
 * the member or its type. PlaceOf turns the code into a FieldPlace, a pointer straight into the
 * record, and the public functions work through the one pointer that is set. Values travel as
 * 64-bit integers, which hold the signed and the unsigned 32-bit members without loss. A field the
 * record does not have gives no pointer, and reading or writing it answers false.
 */
#include "KindDefaultField.h"

#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
// Where the field lives as a 32-bit, 16-bit or 8-bit member; every pointer null when not here.
struct FieldPlace
{
    // The pointers lead into the record itself, so a place is used at once and not kept beyond the
    // record or a change of its state list.
    uint32_t* word = nullptr;
    int32_t* signedWord = nullptr;
    uint8_t* byte = nullptr;
};

FieldPlace DesignWordPlace(PartAppearanceRecord& record, int number)
{
    // Numbers count from 1, so number 4 is entry 3, the second colour. Entry 11 is null because
    // that member is signed and is reached through signedWord instead; the gap keeps the later
    // numbers in step.
    uint32_t* words[13] = {&record.m_Colour1,
                           &record.m_field4[0],
                           &record.m_field4[1],
                           &record.m_Colour2,
                           &record.m_field6[0],
                           &record.m_field6[1],
                           &record.m_Colour3,
                           &record.m_field8[0],
                           &record.m_field8[1],
                           &record.m_field8[2],
                           nullptr,
                           &record.m_field10,
                           &record.m_NumberEnabled};
    FieldPlace place;
    if (number == 11)
        place.signedWord = &record.m_field9;
    else
        place.word = words[number - 1];
    return place;
}

// The state's first, third, fourth, fifth and ninth members.
FieldPlace LampStatePlace(DataRecord& record, int number)
{
    FieldPlace place;
    auto* lamp = dynamic_cast<MultiLampRecord*>(&record);
    // Records of other kinds and lamps without a state give an empty place, which also keeps
    // ElementAt(0) off an empty list.
    if (lamp == nullptr || lamp->m_StateTexts.GetSize() == 0)
        return place;
    // The first state alone stands for the lamp's setting; further states are neither read nor
    // written.
    LampStateRecord& state = lamp->m_StateTexts.ElementAt(0);
    uint32_t* words[5] = {&state.m_StateNumber, &state.m_StateColour, &state.m_Value4, &state.m_Value5,
                          &state.m_Value9};
    place.word = words[number - 1];
    return place;
}

FieldPlace PlaceOf(DataRecord& record, KindDefaultField field)
{
    FieldPlace place;
    // The range tests and subtractions rely on the enumerators of each group being consecutive and
    // in order; a new one put in between would shift the members.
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
        // PartsWord1 is element 0, so PartsWord3 leads to element 2.
        place.word = &parts->m_field3[index - static_cast<int>(KindDefaultField::PartsWord1)];
        return place;
    }
    // Null for parts that are not buttons; the two colour cases then leave the place empty.
    auto* button = dynamic_cast<ButtonPartsRecord*>(&record);
    switch (field)
    {
    case KindDefaultField::DesignSource:
        place.signedWord = &parts->m_AppearanceMode;
        break;
    case KindDefaultField::DesignA:
        place.word = &parts->m_field2[0];
        break;
    case KindDefaultField::DesignB:
        place.word = &parts->m_field2[1];
        break;
    case KindDefaultField::PartsStyleByte:
        place.byte = &parts->m_field4[1];
        break;
    case KindDefaultField::VerticalAlignment:
        place.word = &parts->m_field17;
        break;
    case KindDefaultField::HorizontalAlignment:
        place.word = &parts->m_field18;
        break;
    case KindDefaultField::PartsOption1:
        place.word = &parts->m_field20[0];
        break;
    case KindDefaultField::PartsOption2:
        place.word = &parts->m_field20[1];
        break;
    case KindDefaultField::OffColour:
        place.word = button != nullptr ? &button->m_ButtonColour : nullptr;
        break;
    case KindDefaultField::OnColour:
        place.word = button != nullptr ? &button->m_field3 : nullptr;
        break;
    default:
        break;
    }
    return place;
}
} // namespace

bool ReadKindField(const DataRecord& record, KindDefaultField field, int64_t& value)
{
    // The const is cast away only to share PlaceOf, which takes addresses and changes nothing;
    // this method just reads through them.
    FieldPlace place = PlaceOf(const_cast<DataRecord&>(record), field);
    // Widening keeps the member's sign rule: all bits set read as 4294967295 from an unsigned word
    // and as -1 from a signed one. Without a place the caller's value is left alone.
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
    // The value is cut to the member's width without a range check: 300 written to the byte member
    // is stored as 44.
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
    // A missing field answers 0, just like a stored 0; ReadKindField tells the two apart.
    int64_t value = 0;
    ReadKindField(record, field, value);
    return value;
}

void CopyKindField(const DataRecord& from, DataRecord& to, KindDefaultField field)
{
    int64_t value = 0;
    // The target is written only when the source has the field, so a missing one does not reset it
    // to 0. A target without the field is left as it is, with no report.
    if (ReadKindField(from, field, value))
        WriteKindField(to, field, value);
}
