/*
 * Keeps a default record for each group of screen part types and moves chosen fields between it
 * and the parts. The constructor builds one table row per group: type codes, default record, rules
 * for storing, fields for taking, placing size and a reset flag. StoreDefaults copies from a part
 * into the row's record where a rule's condition holds, TakeDefaults copies back without
 * conditions, and SyncDesignWords brings a record's design words into line with the default. These
 * three return 0 unless m_ready is set.
 */
#include "Window/KindDefaultRecords.h"

#include <algorithm>

#include "PartBases/CPartsObject.h"
#include "ScreenObjectSeries.h"

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"

namespace
{
using F = KindDefaultField;
using Condition = KindDefaultRecords::Condition;
using Rules = std::vector<KindDefaultRecords::FieldRule>;

constexpr int32_t kMultiLamp = 534;
constexpr int32_t kTextFigure = 13;
constexpr int32_t kStandardDesign = 0;

template <class Record> std::unique_ptr<DataRecord> Make()
{
    return std::make_unique<Record>();
}

// Rules for the named fields, and for DesignWord first..last or PartsWord first..last.
Rules Fields(std::initializer_list<F> fields, Condition condition = Condition::Always)
{
    Rules rules;
    for (F field : fields)
        rules.push_back({field, condition});
    return rules;
}
Rules DesignWords(int first, int last, Condition condition = Condition::Always)
{
    Rules rules;
    for (int number = first; number <= last; ++number)
        rules.push_back({DesignWord(number), condition});
    return rules;
}
// The numbered fields first..last of a run that starts at `start` (InputSetting1 and the like).
Rules NumberedFields(F start, int first, int last)
{
    Rules rules;
    for (int number = first; number <= last; ++number)
        rules.push_back({::Numbered(start, number), Condition::Always});
    return rules;
}
Rules PartsWords(int first, int last)
{
    Rules rules;
    for (int number = first; number <= last; ++number)
        rules.push_back({PartsWord(number), Condition::Always});
    return rules;
}
Rules Join(std::initializer_list<Rules> parts)
{
    Rules rules;
    for (const Rules& part : parts)
        rules.insert(rules.end(), part.begin(), part.end());
    return rules;
}
// Drops the conditions, so a list made from store rules is taken in full by TakeDefaults.
std::vector<F> FieldsOf(const Rules& rules)
{
    std::vector<F> fields;
    for (const auto& rule : rules)
        fields.push_back(rule.field);
    return fields;
}

// This list and the next are filled during this file's static initialisation and the constructor
// reads them, so a KindDefaultRecords object must not be constructed before that.
const Rules kDesign = Fields({F::DesignSource, F::DesignA, F::DesignB});
// The alarm displays and the video display keep a stored default's first design words unless set.
const Rules kGuardedFirstWords =
    Join({DesignWords(1, 2, Condition::NotZero), DesignWords(3, 3, Condition::NotMinusOne)});

// The series whose kind defaults keep no character size neither store nor hand out that byte.
bool KeptField(F field)
{
    return field != F::PartsStyleByte || ScreenObjectSeries().kindDefaultCharacterSize;
}

// Tests the record being stored, not the default. A condition on the source looks at DesignSource
// whatever field the rule names, while NotZero and NotMinusOne look at the rule's own field; a
// record without the field tested does not pass.
bool Holds(const DataRecord& record, const KindDefaultRecords::FieldRule& rule)
{
    int64_t value = 0;
    switch (rule.condition)
    {
    case Condition::Always:
        return true;
    case Condition::SourceIsZero:
        return ReadKindField(record, F::DesignSource, value) && value == 0;
    case Condition::SourceIsZeroOrOne:
        return ReadKindField(record, F::DesignSource, value) && (value == 0 || value == 1);
    case Condition::NotZero:
        return ReadKindField(record, rule.field, value) && value != 0;
    case Condition::NotMinusOne:
        // An unsigned word with all bits set arrives as 4294967295, so it is narrowed to 32 bits
        // before the comparison with -1.
        return ReadKindField(record, rule.field, value) && static_cast<int32_t>(value) != -1;
    }
    return false;
}

} // namespace

KindDefaultRecords::KindDefaultRecords()
{
    const Rules buttonTail =
        Join({Fields({F::OnColour, F::OffColour, DesignWord(12)}), PartsWords(3, 5),
              Fields({F::PartsStyleByte, F::VerticalAlignment, F::HorizontalAlignment})});
    // A button with source 1 stores its source and design numbers but not words 1 to 6, which the
    // default keeps from earlier; with source 0 it stores those too.
    const Rules buttons =
        Join({Fields({F::DesignSource, F::DesignB, F::DesignA}, Condition::SourceIsZeroOrOne),
              DesignWords(1, 6, Condition::SourceIsZero), buttonTail});
    const Rules selector =
        Join({kDesign, DesignWords(1, 6), DesignWords(8, 8), PartsWords(3, 5), Fields({F::PartsStyleByte})});
    const Rules potentiometer = Join(
        {kDesign, Fields({F::PotentioMeterSetting}), DesignWords(1, 7), DesignWords(9, 9), PartsWords(3, 5)});
    const Rules inputs = Join({kDesign, DesignWords(4, 7), PartsWords(2, 5), Fields({F::PartsStyleByte}),
                               NumberedFields(F::InputSetting1, 1, 4)});
    // Unlike a button, a lamp stores its source and design numbers whatever the source is; only
    // words 1 to 6 depend on source 0.
    const Rules lamp =
        Join({kDesign, DesignWords(1, 6, Condition::SourceIsZero),
              Fields({F::OnColour, F::OffColour, F::PartsOption1, F::PartsOption2}), PartsWords(3, 5),
              Fields({F::PartsStyleByte, F::VerticalAlignment, F::HorizontalAlignment, DesignWord(12)})});
    const Rules messages =
        Join({kDesign, DesignWords(4, 7), PartsWords(3, 5),
              Fields({F::PartsStyleByte, F::VerticalAlignment, F::HorizontalAlignment, F::DisplaySetting1})});
    const Rules alarmListSettings = Fields({F::AlarmListSetting1, F::AlarmListSetting2});
    // DesignA is left out here but stands in the list that an alarm list takes, so a part receives
    // the value the default record already has, whatever the alarm lists stored before it held.
    const Rules alarmList = Join({Fields({F::DesignSource, F::DesignB}), DesignWords(4, 7),
                                  kGuardedFirstWords, alarmListSettings, PartsWords(3, 5)});
    const Rules alarmLog =
        Join({kDesign, DesignWords(4, 7), kGuardedFirstWords, NumberedFields(F::AlarmLogSetting1, 1, 6),
              PartsWords(1, 1), PartsWords(3, 5)});
    const Rules numDisplay = Join({kDesign, DesignWords(4, 7), PartsWords(2, 5),
                                   Fields({F::PartsStyleByte, F::DisplaySetting1, F::DisplaySetting2})});
    const Rules graphs = Join({Fields({F::GraphSetting}), kDesign, DesignWords(4, 7)});
    const Rules pieChart = Join({Fields({F::PieChartSetting}), kDesign, DesignWords(4, 6)});
    const Rules meter = Join({Fields({F::GraphSetting}), kDesign, DesignWords(4, 8)});
    const Rules keypad =
        Join({kDesign, DesignWords(1, 6), Fields({F::OnColour, F::OffColour}), PartsWords(1, 1),
              PartsWords(3, 5), Fields({F::PartsStyleByte, F::KeypadDesign})});
    const Rules textFigure = NumberedFields(F::TextFigureSetting1, 1, 7);
    const Rules lampParts =
        Join({PartsWords(3, 5),
              Fields({F::PartsStyleByte, F::PartsOption1, F::VerticalAlignment, F::HorizontalAlignment})});
    // The LampStateWord fields lie in the first state, so a lamp without states stores only its
    // source and the lampParts fields.
    const Rules multiLamp = Join(
        {Fields({F::DesignSource, LampStateWord(1)}),
         Fields({LampStateWord(2), LampStateWord(3), LampStateWord(4)}, Condition::SourceIsZero), lampParts});

    // Each row owns its record. Only the button row sets resets; in the other rows a part's source
    // is stored as it is.
    auto add = [this](std::vector<int32_t> codes, std::unique_ptr<DataRecord> record, const Rules& stored,
                      std::vector<F> taken, SIZE placed, bool resets = false) {
        m_groups.push_back({std::move(codes), std::move(record), stored, std::move(taken), placed, resets});
    };
    // Gives the same fields for taking as for storing. The conditions are gone, so a new button
    // takes design words 1 to 6 even when the default's source is 1.
    auto same = [](const Rules& rules) { return FieldsOf(rules); };

    // The last size of each row is what a click places: room for the kind's design and a few characters,
    // small beside the smallest panel (320 x 240); a drag sizes the part from there.
    // The buttons share one record of the group's first kind; the keypad design (525) is a key button.
    add({501, 502, 503, 504, 526, 535}, Make<BitButtonRecord>(), buttons, same(buttons), {60, 40}, true);
    add({505}, Make<SelectorSwitchRecord>(), selector, same(selector), {80, 40});
    add({506}, Make<PotentioMeterRecord>(), potentiometer, same(potentiometer), {120, 40});
    add({507}, Make<NumInputRecord>(), inputs, same(inputs), {80, 24});
    add({508}, Make<ChrInputRecord>(), inputs, same(inputs), {120, 24});
    add({509}, Make<LampRecord>(), lamp, same(lamp), {40, 40});
    add({511}, Make<MessageDisplayRecord>(), messages, same(messages), {120, 24});
    add({512}, Make<MessageSwitchRecord>(), messages, same(messages), {120, 40});
    // The alarm list also takes DesignA, the alarm log and the video display also the style byte.
    add({513}, Make<AlarmListDisplayRecord>(), alarmList,
        same(Join({kDesign, DesignWords(1, 7), alarmListSettings, PartsWords(3, 5)})), {200, 100});
    add({514}, Make<AlarmLogRecord>(), alarmLog, same(Join({alarmLog, Fields({F::PartsStyleByte})})), {200, 100});
    add({515}, Make<NumDisplayRecord>(), numDisplay, same(numDisplay), {80, 24});
    add({516}, Make<BarGraphRecord>(), graphs, same(graphs), {40, 120});
    add({517}, Make<TrendChartRecord>(), graphs, same(graphs), {200, 120});
    add({518}, Make<PieChartRecord>(), pieChart, same(pieChart), {100, 100});
    add({519}, Make<MeterRecord>(), meter, same(meter), {120, 120});
    add({520}, Make<CalendarRecord>(), numDisplay, same(numDisplay), {160, 24});
    // A size of 0 by 0 is also what PlacedSizeOf gives for an unknown type, so a caller can't tell
    // the two apart by it.
    add({525}, Make<KeyButtonRecord>(), keypad, same(keypad), {0, 0});
    // The multi-lamp also takes its first state's fifth word.
    add({534}, Make<MultiLampRecord>(), multiLamp,
        same(Join({Fields({F::DesignSource, LampStateWord(1), LampStateWord(2), LampStateWord(3),
                           LampStateWord(4), LampStateWord(5)}),
                   lampParts})),
        {40, 40});
    const Rules video =
        Join({kDesign, DesignWords(4, 7), kGuardedFirstWords, PartsWords(1, 1), PartsWords(3, 5)});
    add({543}, Make<VideoDisplayRecord>(), video, same(Join({video, Fields({F::PartsStyleByte})})), {160, 120});
    add({kTextFigure}, Make<TextFigureRecord>(), textFigure, same(textFigure), {0, 0});
    // Set last, so that storing, taking and syncing work only on a complete table.
    m_ready = 1;
}

KindDefaultRecords::~KindDefaultRecords()
{
    m_ready = 0;
    m_groups.clear();
}

const KindDefaultRecords::Group* KindDefaultRecords::GroupOf(int32_t typeCode) const
{
    // No type code stands in two rows, so the search order does not matter. Types in one row share
    // a record: what is stored from a 501 is handed to a 535.
    for (const Group& group : m_groups)
        if (std::find(group.typeCodes.begin(), group.typeCodes.end(), typeCode) != group.typeCodes.end())
            return &group;
    return nullptr;
}

// The record stays owned by the table. It is not const, so a write through it changes the default
// directly, past the rules and their conditions.
DataRecord* KindDefaultRecords::RecordOf(int32_t typeCode) const
{
    const Group* group = GroupOf(typeCode);
    return group != nullptr ? group->record.get() : nullptr;
}

SIZE KindDefaultRecords::PlacedSizeOf(int32_t typeCode) const
{
    const Group* group = GroupOf(typeCode);
    return group != nullptr ? group->placed : SIZE{0, 0};
}

// A return of 0 means the table is not ready. An unknown type gives 1 just as a known one does, so
// 1 does not tell that anything was copied.
int KindDefaultRecords::StoreDefaults(int32_t typeCode, const DataRecord& record)
{
    if (m_ready == 0)
        return 0;
    const Group* group = GroupOf(typeCode);
    if (group == nullptr)
        return 1;
    // For a button with source 2, the default goes back to source 0 and its design is reset; the
    // loop below then skips the source, the design numbers and words 1 to 6 and lays the remaining
    // fields over the reset design. A record without a DesignSource field is treated the same way.
    if (group->resetsOtherSources && !Holds(record, {F::DesignSource, Condition::SourceIsZeroOrOne}))
    {
        // The standard design of the kind, as the representation manager gives it for the kind.
        WriteKindField(*group->record, F::DesignSource, kStandardDesign);
        if (auto* parts = dynamic_cast<PartsRecord*>(group->record.get()))
            CPartsObject::ResetDesign(*parts);
    }
    // A rule that does not hold leaves the default's earlier value in place: an alarm log whose
    // design word 1 is 0 does not clear the stored one.
    for (const FieldRule& rule : group->stored)
        if (KeptField(rule.field) && Holds(record, rule))
            CopyKindField(record, *group->record, rule.field);
    return 1;
}

int KindDefaultRecords::TakeDefaults(int32_t typeCode, DataRecord& record) const
{
    if (m_ready == 0)
        return 0;
    const Group* group = GroupOf(typeCode);
    if (group == nullptr)
        return 1;
    // No condition is tested here. The record should be of the given type, since a field it lacks
    // is passed over without notice.
    for (F field : group->taken)
        if (KeptField(field))
            CopyKindField(*group->record, record, field);
    return 1;
}

int KindDefaultRecords::SyncWithLampState(const DataRecord& defaults, DataRecord& record, int32_t& changed)
{
    // A multi-lamp's design words 4 to 6 follow the words 2 to 4 of the default's first state.
    bool differs = false;
    // State word 2 is compared with design word 4, 3 with 5 and 4 with 6. A pair that can't be
    // read on both sides counts as equal, so a default without states changes nothing; one
    // difference is enough to write all three.
    for (int number = 2; number <= 4; ++number)
    {
        int64_t own = 0;
        int64_t state = 0;
        if (ReadKindField(record, DesignWord(number + 2), own) &&
            ReadKindField(defaults, LampStateWord(number), state) && own != state)
            differs = true;
    }
    if (!differs)
        return 1;
    changed = 1;
    for (int number = 2; number <= 4; ++number)
    {
        int64_t state = 0;
        if (ReadKindField(defaults, LampStateWord(number), state))
            WriteKindField(record, DesignWord(number + 2), state);
    }
    return 1;
}

int KindDefaultRecords::SyncDesignWords(DataRecord& record, int32_t& changed) const
{
    if (m_ready == 0)
        return 0;
    auto* figure = dynamic_cast<FigureRecord*>(&record);
    // A record that is no figure gets -1, which no row has, so it is left unchanged and the result
    // is 1.
    int32_t typeCode = figure != nullptr ? figure->m_TypeCode : -1;
    if (typeCode == kTextFigure)
        return 1; // the text figure has no design words
    const DataRecord* defaults = RecordOf(typeCode);
    if (defaults == nullptr)
        return 1;
    if (typeCode == kMultiLamp)
        return SyncWithLampState(*defaults, record, changed);
    // Words 1 to 7 are synced; 8, 9 and 12 are not, though some kinds store them. The order has no
    // effect on the result, as the comparisons end before the first copy.
    const int order[] = {4, 5, 6, 1, 2, 3, 7};
    for (int number : order)
    {
        int64_t own = 0;
        int64_t standard = 0;
        if (ReadKindField(record, DesignWord(number), own) &&
            ReadKindField(*defaults, DesignWord(number), standard) && own != standard)
            changed = 1;
    }
    // This tests the caller's variable, which is never cleared here, so a 1 passed in has the
    // words copied even when none differs; SyncWithLampState decides by its own comparison. Start
    // it at 0 to learn whether the record was changed.
    if (changed == 1)
        for (int number : order)
            CopyKindField(*defaults, record, DesignWord(number));
    return 1;
}
