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
    ValueAndTriggerAfter,
    SizeInDisplayBlock,
    LongerLogBlock
};

struct KindChange
{
    int32_t typeCode;
    Change change;
};

// The kinds a generated 2.20 screen holds, each with the way its 2.20 form follows from the 2.00 bytes.
// The lamp keeps its bytes: the second half of its header, the lamp's address, is read as its trigger
// block.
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
    {TYPE_POTENTIO_METER, Change::ValueAndTriggerAfter},
    {TYPE_PICTURE_DISPLAY, Change::SizeInDisplayBlock},
    {TYPE_ALARM_LOG, Change::LongerLogBlock},
    {TYPE_LAMP, Change::None},
    {TYPE_TREND_CHART, Change::None},
    {TYPE_NUM_DISPLAY, Change::None},
    {TYPE_MESSAGE_DISPLAY, Change::None},
    {TYPE_MESSAGE_SWITCH, Change::None},
    {TYPE_BAR_GRAPH, Change::None},
    {TYPE_CALENDAR, Change::None},
    {TYPE_PIE_CHART, Change::None},
    {TYPE_METER, Change::None},
    {TYPE_ALARM_LIST_DISPLAY, Change::None},
};

// The 2.00 command header (and the timer's), whose place the 12-byte lead and the trigger block take.
constexpr size_t kCommandHeader = 24;
// A data part's comment follows its 24-byte header and 8-byte kind block.
constexpr size_t kDataPartComment = 32;
// From the comment's end: the picture display's count block, selection address and display block (4, 8
// and 8 bytes), after which 2.20 keeps the part's size; the alarm log's 16 bytes not interpreted and its
// 56-byte log block, which 2.20 makes 68 bytes long.
constexpr size_t kDisplayBlockEnd = 4 + 8 + 8;
constexpr size_t kLogBlockEnd = 16 + 56;
constexpr int16_t kDisplayWidth = 30, kDisplayHeight = 40;

const KindChange* ChangeOf(int32_t typeCode)
{
    for (const KindChange& row : kChanges)
        if (row.typeCode == typeCode)
            return &row;
    return nullptr;
}

// Where the padded comment at its offset (a multiple of four) ends.
size_t CommentEnd(const std::string& body)
{
    const size_t length = body.find('\0', kDataPartComment) - kDataPartComment;
    return kDataPartComment + length - length % 4 + 4;
}

void InsertAfterComment(golden200::StoredPart& part, size_t fromCommentEnd, const std::string& bytes)
{
    part.body.insert(CommentEnd(part.body) + fromCommentEnd, bytes);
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
    {
        // the tail, at which a bit command's index entry looks, moves with the header's new length
        const size_t before = part.body.size();
        part.body = CommandBytes(trigger, part.body.substr(kCommandHeader));
        if (part.lookAhead != 0)
            part.lookAhead += static_cast<uint32_t>(part.body.size() - before);
        break;
    }
    case Change::ValueAndTriggerAfter:
        part.body += KeptValue() + TriggerBytes(trigger);
        break;
    case Change::SizeInDisplayBlock:
        InsertAfterComment(part, kDisplayBlockEnd,
                           ExpectedBytes().I16(kDisplayWidth).I16(kDisplayHeight).Bytes());
        break;
    case Change::LongerLogBlock:
        InsertAfterComment(part, kLogBlockEnd, std::string(12, '\x5A'));
        break;
    }
}
} // namespace

std::vector<golden200::PartKindRow> EveryPartKind(uint8_t device)
{
    return EveryPartKind(PartGoldens200::OnDevice{true, device});
}

std::vector<golden200::PartKindRow> EveryPartKind(const PartGoldens200::OnDevice& on)
{
    Trigger trigger;
    trigger.device = on.device;
    trigger.bit = 0;
    std::vector<golden200::PartKindRow> kinds;
    for (golden200::PartKindRow row : golden200::EveryPartKind(on))
        if (const KindChange* change = ChangeOf(row.typeCode))
        {
            ToFormat220(change->change, trigger, row.part);
            kinds.push_back(row);
        }
    return kinds;
}
} // namespace golden220
