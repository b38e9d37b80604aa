/*
 * Maps an object's type code to its record class and reads or writes the fields that the cells of
 * the object list edit. What depends on the code alone comes from tables; the rest is decided by
 * casting the record to the class the code implies and reading its flags. When the cast fails, the
 * record stays as it was. Nothing is kept between calls, and the caller owns the records it passes
 * in; only CreateEmptyRecord makes one, and it hands over the ownership.
 */
#include "Panes/ObjectListRecords.h"

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
// Gives every record class a maker of one and the same signature, so that the table below can hold
// plain function pointers.
template <class Record> std::unique_ptr<DataRecord> Make()
{
    return std::make_unique<Record>();
}

struct RecordKind
{
    int32_t typeCode;
    std::unique_ptr<DataRecord> (*make)();
};

// The codes have gaps (525 and 527 to 529, for example), so the table is searched by code and not
// indexed.
const RecordKind kRecordKinds[] = {
    {13, &Make<TextFigureRecord>},         {501, &Make<BitButtonRecord>},        {502, &Make<WordButtonRecord>},
    {503, &Make<ScreenButtonRecord>},      {504, &Make<KeyButtonRecord>},        {505, &Make<SelectorSwitchRecord>},
    {506, &Make<PotentioMeterRecord>},     {507, &Make<NumInputRecord>},         {508, &Make<ChrInputRecord>},
    {509, &Make<LampRecord>},              {510, &Make<PictureDisplayRecord>},   {511, &Make<MessageDisplayRecord>},
    {512, &Make<MessageSwitchRecord>},     {513, &Make<AlarmListDisplayRecord>}, {514, &Make<AlarmLogRecord>},
    {515, &Make<NumDisplayRecord>},        {516, &Make<BarGraphRecord>},         {517, &Make<TrendChartRecord>},
    {518, &Make<PieChartRecord>},          {519, &Make<MeterRecord>},            {520, &Make<CalendarRecord>},
    {521, &Make<BitCommandRecord>},        {522, &Make<WordCommandRecord>},      {523, &Make<ScreenCommandRecord>},
    {524, &Make<TimerRecord>},             {526, &Make<PrintButtonRecord>},      {530, &Make<PrintCommandRecord>},
    {531, &Make<ScriptCommandRecord>},     {534, &Make<MultiLampRecord>},        {535, &Make<MultiButtonRecord>},
    {536, &Make<MultiFunctionCommandRecord>}, {543, &Make<VideoDisplayRecord>},
};

// The address kinds of the parts whose kind does not depend on their record.
struct AddressKindRow
{
    int32_t typeCode;
    int32_t kind;
};
// A code without a row gets 0 from GetAddressKind. The multi-operation parts have no row because
// their kind has to be read from the record.
const AddressKindRow kAddressKinds[] = {
    {501, 4}, {505, 4}, {520, 4}, {521, 4}, {502, 2}, {506, 2}, {507, 2}, {508, 2}, {522, 2}, {503, 6},
    {510, 6}, {511, 6}, {512, 6}, {515, 6}, {516, 6}, {517, 6}, {518, 6}, {519, 6}, {523, 6}, {524, 6},
    {534, 6}, {509, 5},
};

// The parts whose main address is the common reference handle of the part; the buttons and commands
// that write keep theirs as a target address of their own.
constexpr int32_t kMainAddressKinds[] = {506, 507, 508, 509, 510, 512, 515, 517, 519, 520, 524, 534};

// Tells whether the record was of the class, not whether the handle changed, so that
// StoreAddressHandle can go on to its other route when it was not.
template <class Record> bool StoreTarget(DataRecord& record, uint32_t handle)
{
    auto* part = dynamic_cast<Record*>(&record);
    if (part != nullptr)
        part->m_TargetAddress = handle;
    return part != nullptr;
}

// Null when the record is of another class; callers test this because the type code comes
// separately and need not match the record.
template <class Record> Record* As(DataRecord& record)
{
    return dynamic_cast<Record*>(&record);
}

// The types whose texts and message numbers are kept in the common button record, with a first and
// a second state.
bool IsButtonLabelKind(int32_t typeCode)
{
    return (typeCode >= 501 && typeCode <= 504) || typeCode == 509 || typeCode == 526 || typeCode == 535;
}

// The label mode a button with separate labels keeps in its label flag: 0 the first label, 1 the
// second, any other value the second with the text as typed.
uint32_t LabelMode(ButtonPartsRecord& button)
{
    return button.m_LabelFlag;
}

bool InScreenTargetMode(uint32_t mode)
{
    return mode >= 1 && mode <= 3;
}

// Points into the record itself, so the list may be used only while the record lives. Null for a
// record that is neither of the two multi-operation classes.
const SubOperationList* SubOperationsOf(DataRecord& record)
{
    if (auto* button = As<MultiButtonRecord>(record))
        return &button->m_SubOperations;
    if (auto* command = As<MultiFunctionCommandRecord>(record))
        return &command->m_SubOperations;
    return nullptr;
}

// A multi-operation part addresses as its first sub-operation: a word or bit command as theirs, a
// screen command only when its target screen number is read from a device address.
int32_t SubOperationAddressKind(DataRecord& record)
{
    const SubOperationList* operations = SubOperationsOf(record);
    // Without a first sub-operation there is nothing to take the address from, and the part counts
    // as having none.
    if (operations == nullptr || operations->GetSize() == 0 || operations->GetAt(0) == nullptr)
        return 0;
    PartsRecord& first = *operations->GetAt(0);
    switch (first.m_TypeCode)
    {
    case TYPE_BIT_COMMAND:
        return 4;
    case TYPE_WORD_COMMAND:
        return 2;
    case TYPE_SCREEN_COMMAND:
        if (auto* command = dynamic_cast<ScreenCommandRecord*>(&first))
        {
            const uint32_t mode = command->ScreenOperationKind();
            // Both conditions are needed: mode 2 with flag 1 gives 6, while mode 2 with flag 0 or
            // mode 1 with flag 1 gives 0.
            return (mode == 2 || mode == 3) && command->ScreenNumberAddressFlag() == 1 ? 6 : 0;
        }
        return 0;
    default:
        return 0;
    }
}
} // namespace

namespace ObjectListRecords
{
std::unique_ptr<DataRecord> CreateEmptyRecord(int32_t typeCode)
{
    for (const RecordKind& kind : kRecordKinds)
        if (kind.typeCode == typeCode)
            return kind.make();
    // An unknown code gives null, which the caller has to expect.
    return nullptr;
}

int32_t GetAddressKind(int32_t typeCode, DataRecord* record)
{
    // Asked before the table, since the answer changes with the first sub-operation. Without a
    // record the kind is 0.
    if (typeCode == TYPE_MULTI_BUTTON || typeCode == TYPE_MULTI_FUNCTION_COMMAND)
        return record != nullptr ? SubOperationAddressKind(*record) : 0;
    for (const AddressKindRow& row : kAddressKinds)
        if (row.typeCode == typeCode)
            return row.kind;
    return 0;
}

// Writes mode and flag only when it returns true; on false they keep what the caller put in them.
bool ScreenTarget(int32_t typeCode, DataRecord& record, uint32_t& mode, uint32_t& flag)
{
    if (typeCode == 503)
        if (auto* button = As<ScreenButtonRecord>(record))
        {
            mode = button->ScreenOperationKind();
            flag = button->ScreenNumberAddressFlag();
            return true;
        }
    if (typeCode == 523)
        if (auto* command = As<ScreenCommandRecord>(record))
        {
            mode = command->ScreenOperationKind();
            flag = command->ScreenNumberAddressFlag();
            return true;
        }
    return false;
}

// The numberFlag is only ever cleared here, never set, so the caller must give it a starting
// value. A null record is accepted: types that need one to decide then answer no.
bool CanEditAddressCell(int32_t typeCode, DataRecord* record, bool& numberFlag, bool dropMode)
{
    switch (typeCode)
    {
    case 503:
    case 523:
    {
        uint32_t mode = 0;
        uint32_t flag = 0;
        if (record == nullptr || !ScreenTarget(typeCode, *record, mode, flag))
            return false;
        // Without dropMode, either a set flag or a mode from 1 to 3 is enough. With flag 0 and
        // mode 2 the cell can be edited and numberFlag is cleared.
        bool yes = flag != 0 || InScreenTargetMode(mode);
        if (flag == 0 && InScreenTargetMode(mode))
            numberFlag = false;
        // For a drop the modes 1 to 3 override the answer above: 1 and 3 always refuse, and 2
        // accepts only flag 1. Other modes keep the earlier result, so mode 0 with flag 1 still
        // accepts. A numberFlag cleared above stays cleared even when the drop is refused.
        if (dropMode && (mode == 1 || mode == 3))
            yes = false;
        else if (dropMode && mode == 2)
            yes = flag == 1;
        return yes;
    }
    case 509:
    {
        // The cast and the kind are tested together, so a missing record or one of another class
        // refuses the edit.
        auto* lamp = record != nullptr ? As<LampRecord>(*record) : nullptr;
        return lamp != nullptr && lamp->LampKind() == 2;
    }
    case 524:
    {
        auto* timer = record != nullptr ? As<TimerRecord>(*record) : nullptr;
        return timer != nullptr && timer->TimeSource() == 1;
    }
    case 520:
    {
        auto* calendar = record != nullptr ? As<CalendarRecord>(*record) : nullptr;
        return calendar != nullptr && (calendar->AddressMode() == 1 || calendar->AddressMode() == 2);
    }
    // Answers without looking at the record, so it also holds when none is given.
    case 531:
        numberFlag = false;
        return true;
    case 504:
    case 513:
    case 514:
    case 526:
    case 530:
    case 543:
    case 17:
    case 18:
    case -1:
        return false;
    // Every code not named above can be edited, including codes that have no record class in the
    // table.
    default:
        return true;
    }
}

void StoreAddressHandle(int32_t typeCode, DataRecord& record, uint32_t handle)
{
    // Each type with an address field of its own is tried first and returns once stored. When its
    // cast fails, control runs on to the loop at the end, whose list does not hold these codes, so
    // nothing is written.
    if (typeCode == 503)
        if (auto* button = As<ScreenButtonRecord>(record))
        {
            button->ScreenNumberAddressHandle() = handle;
            return;
        }
    if (typeCode == 523)
        if (auto* command = As<ScreenCommandRecord>(record))
        {
            command->ScreenNumberAddressHandle() = handle;
            return;
        }
    if (typeCode == 511)
        if (auto* display = As<MessageDisplayRecord>(record))
        {
            // The handle belongs to the first variable; a display without variables gets an empty
            // one first, since index 0 would not exist otherwise.
            if (display->m_Variables.GetSize() == 0)
                display->m_Variables.Add(MessageItem());
            display->m_Variables[0].AddressHandle() = handle;
            return;
        }
    // The code is compared before StoreTarget runs, so at most one cast is tried and only the
    // record class of that code is written.
    if ((typeCode == 501 && StoreTarget<BitButtonRecord>(record, handle)) ||
        (typeCode == 502 && StoreTarget<WordButtonRecord>(record, handle)) ||
        (typeCode == 521 && StoreTarget<BitCommandRecord>(record, handle)) ||
        (typeCode == 522 && StoreTarget<WordCommandRecord>(record, handle)))
        return;
    // The remaining types share the main address of the common part record. A code outside the
    // list is ignored without notice.
    for (int32_t kind : kMainAddressKinds)
        if (kind == typeCode)
            if (auto* part = As<PartsRecord>(record))
                part->MainAddressHandle() = handle;
}

void StoreMessageNumber(int32_t typeCode, DataRecord& record, uint32_t number)
{
    if (IsButtonLabelKind(typeCode))
    {
        auto* button = As<ButtonPartsRecord>(record);
        // The number is dropped unless the label is already set to take its text from a message;
        // this function does not switch the flag on.
        if (button == nullptr || button->MessageTextFlag() != 1)
            return;
        const bool separate = button->LabelOptionFlag() == 1;
        // Without separate labels both states get the number. With them exactly one does: mode 0
        // writes the first, and any other mode, 1 or 2 alike, writes the second.
        if (!separate || LabelMode(*button) == 0)
            button->FirstStateMessageNumber() = number;
        if (!separate || LabelMode(*button) != 0)
            button->SecondStateMessageNumber() = number;
        return;
    }
    // Only the first position is written, and a selector without positions is left alone.
    if (typeCode == 505)
        if (auto* selector = As<SelectorSwitchRecord>(record))
            if (selector->MessageTextFlag() == 1 && selector->m_Positions.GetSize() > 0)
                selector->m_Positions[0].m_MessageNumber = number;
    if (typeCode == 511)
        if (auto* display = As<MessageDisplayRecord>(record))
            if (display->MessageTextFlag() == 1)
                display->MessageNumber() = number;
}

// The result tells whether the type has a text to edit, not whether one was stored: a selector
// without positions still gives true. The button types are stricter and give false when the record
// is not a button.
bool StoreDisplayText(int32_t typeCode, DataRecord& record, const CString& text, const CString& unconverted)
{
    if (IsButtonLabelKind(typeCode))
    {
        auto* button = As<ButtonPartsRecord>(record);
        if (button == nullptr)
            return false;
        // One common label is written to both states. With separate labels and mode 1 the second
        // gets text; with mode 2 it gets unconverted.
        if (button->LabelOptionFlag() != 1)
        {
            button->FirstStateLabel() = text;
            button->SecondStateLabel() = text;
        }
        else if (LabelMode(*button) == 0)
            button->FirstStateLabel() = text;
        else
            button->SecondStateLabel() = LabelMode(*button) == 1 ? text : unconverted;
        return true;
    }
    switch (typeCode)
    {
    case 13:
        if (auto* figure = As<TextFigureRecord>(record))
            figure->m_FigureText = text;
        return true;
    case 505:
        if (auto* selector = As<SelectorSwitchRecord>(record); selector != nullptr && selector->m_Positions.GetSize() > 0)
            selector->m_Positions[0].m_Text = text;
        return true;
    case 511:
        if (auto* display = As<MessageDisplayRecord>(record))
            display->DisplayText() = text;
        return true;
    case 543:
        return true; // set back as it was
    default:
        return false;
    }
}

bool StoreName(DataRecord& record, const CString& name)
{
    auto* part = As<PartsRecord>(record);
    // Records that are not parts have no name field, and false lets the caller know that nothing
    // was stored.
    if (part == nullptr)
        return false;
    part->NameText() = name;
    return true;
}

void StoreSecurity(DataRecord& record, bool second, uint32_t number)
{
    // The conditional picks the field itself, not its value, so the assignment goes to one of the
    // two groups and the other keeps its number.
    if (auto* part = As<PartsRecord>(record))
        (second ? part->m_SecondUserGroup : part->m_FirstUserGroup) = number;
}

void StoreTargetScreen(DataRecord& record, uint16_t number)
{
    // Goes by the record's class alone, without a type code; any other record is ignored.
    if (auto* button = As<ScreenButtonRecord>(record))
        button->TargetScreen() = number;
    else if (auto* command = As<ScreenCommandRecord>(record))
        command->TargetScreen() = number;
}

int32_t ScriptNumber(DataRecord& record)
{
    auto* part = As<PartsRecord>(record);
    // 0 also stands for a record that is not a part, so the caller cannot tell that from a stored
    // 0.
    return part != nullptr ? part->m_ScriptNumber : 0;
}

void StoreScriptNumber(DataRecord& record, int32_t number)
{
    if (auto* part = As<PartsRecord>(record))
        part->m_ScriptNumber = number;
}
} // namespace ObjectListRecords
