#include "EveryPart220.h"

#include <string>

#include "PartGoldens200.h"
#include "RecordGoldens220.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden220
{
namespace
{
// How a kind's 2.20 record differs from its 2.00 one.
enum class Change
{
    None,
    ValueAfterTexts,
    TriggerLeadsHeader,
    ValueAndTriggerAfter
};

struct KindChange
{
    int32_t typeCode;
    Change change;
};

// The kinds a generated 2.20 screen holds, each with the way its 2.20 form follows from the 2.00 bytes.
// The lamp, whose 2.20 header holds a trigger block in its second half, and the potentiometer, whose 2.20
// form counts its own references, have no such form here and stay out.
const KindChange kChanges[] = {
    {TYPE_BIT_BUTTON, Change::ValueAfterTexts},
    {TYPE_KEY_BUTTON, Change::ValueAfterTexts},
    {TYPE_WORD_BUTTON, Change::ValueAfterTexts},
    {TYPE_SCREEN_BUTTON, Change::ValueAfterTexts},
    {TYPE_BIT_COMMAND, Change::TriggerLeadsHeader},
    {TYPE_WORD_COMMAND, Change::TriggerLeadsHeader},
    {TYPE_SCREEN_COMMAND, Change::TriggerLeadsHeader},
    {TYPE_TIMER, Change::TriggerLeadsHeader},
    {TYPE_NUM_INPUT, Change::ValueAndTriggerAfter},
    {TYPE_CHR_INPUT, Change::ValueAndTriggerAfter},
    {TYPE_SELECTOR_SWITCH, Change::ValueAndTriggerAfter},
    {TYPE_TREND_CHART, Change::None},
    {TYPE_NUM_DISPLAY, Change::None},
    {TYPE_MESSAGE_DISPLAY, Change::None},
    {TYPE_MESSAGE_SWITCH, Change::None},
};

// The 2.00 command header (and the timer's), whose place the 12-byte lead and the trigger block take.
constexpr size_t kCommandHeader = 24;

const KindChange* ChangeOf(int32_t typeCode)
{
    for (const KindChange& row : kChanges)
        if (row.typeCode == typeCode)
            return &row;
    return nullptr;
}

void ToFormat220(Change change, const Trigger& trigger, golden200::StoredPart& part)
{
    // The texts end the button block, whose size no address changes.
    static const size_t kButton = PartGoldens200::ButtonBytes(PartGoldens200::Button()).size();
    switch (change)
    {
    case Change::None:
        break;
    case Change::ValueAfterTexts:
        part.body.insert(kButton, KeptValue());
        if (part.lookAhead != 0)
            part.lookAhead += static_cast<uint32_t>(KeptValue().size());
        break;
    case Change::TriggerLeadsHeader:
        part.body = CommandBytes(trigger, part.body.substr(kCommandHeader));
        break;
    case Change::ValueAndTriggerAfter:
        part.body += KeptValue() + TriggerBytes(trigger);
        break;
    }
}
} // namespace

std::vector<golden200::PartKindRow> EveryPartKind(uint8_t device)
{
    Trigger trigger;
    trigger.device = device;
    trigger.bit = 0;
    std::vector<golden200::PartKindRow> kinds;
    for (golden200::PartKindRow row : golden200::EveryPartKind(device))
        if (const KindChange* change = ChangeOf(row.typeCode))
        {
            ToFormat220(change->change, trigger, row.part);
            kinds.push_back(row);
        }
    return kinds;
}
} // namespace golden220
