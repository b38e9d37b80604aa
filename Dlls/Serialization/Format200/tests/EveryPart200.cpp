/*
 * Builds the rows by filling the goldens' default structures, moving their addresses through the
 * OnDevice object, and turning them into bytes. The three EveryPartKind forms differ only in the
 * OnDevice they hand to PartKinds, which takes the operation and input rows first and then appends
 * those of the lamp, gauge and alarm goldens. The latter come as finished parts, so AddDataParts
 * only looks up their editor type and start. The figures take no device and are listed separately.
 */
#include "EveryPart200.h"

#include <algorithm>
#include <iterator>

#include "AlarmGoldens200.h"
#include "Figures200Goldens.h"
#include "GaugeGoldens200.h"
#include "InputGoldens200.h"
#include "LampPictureCalendarGoldens200.h"
#include "MessageGoldens200.h"
#include "PartGoldens200.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden200
{
namespace
{
using namespace PartGoldens200;

constexpr uint8_t kPartCategory = 2;
constexpr uint8_t kButtonCategory = 7;
// The index entry of a bit or key operation points at its tail's kind block, whose first byte leads the
// document's look past the comment to the action block's marks.
constexpr uint32_t kCommandHeader = 24;

ActionTail BitOperation(const OnDevice& on)
{
    ActionTail bit;
    // A bit address is moved with on.Bit, a word address by calling on itself; the two must not be
    // exchanged.
    bit.bit = on.Bit(bit.bit);
    bit.actionFlags = 0x10;
    bit.code = 1;
    return bit;
}

ActionTail KeyOperation(const OnDevice& on)
{
    ActionTail key;
    key.bit = on.Bit(key.bit);
    // The key mark and code set this tail apart from that of BitOperation, since both are stored
    // under type 51.
    key.keyMark = 1;
    key.code = 133;
    return key;
}

// Mode 1: the one state block the mode stores, and no third address.
SelectorSwitch OneStateSelector()
{
    SelectorSwitch selector;
    selector.mode = 1;
    selector.states = {{2, 30, 25, 3, 77, {4, 5, 6}, {}}};
    return selector;
}

WordTail WordOperation(uint8_t function, const OnDevice& on)
{
    WordTail word = {{"Word", function, 0, 0}};
    // Of the two functions used here, 56 takes its operand from an address and 52 does not. The
    // operand address is moved for both.
    word.operandIsAddress = function == 56;
    word.source = on(word.source);
    word.operandAddress = on(word.operandAddress);
    word.target = on(word.target);
    return word;
}

Button ButtonOn(const OnDevice& on)
{
    Button button;
    button.address = on(button.address);
    return button;
}

Timer TimerOn(const OnDevice& on)
{
    Timer timer;
    timer.address = on(timer.address);
    return timer;
}

TrendChart TrendChartOn(const OnDevice& on)
{
    TrendChart chart;
    chart.single = on(chart.single);
    if (on.moved)
        chart.upper = 1000; // the goldens' unsigned edge lies outside the chart's data type
    // The loop needs references, as a copy would leave the chart's own addresses where they were.
    for (Address& address : chart.addresses)
        address = on(address);
    return chart;
}

InputGoldens200::NumDisplay NumDisplayOn(const OnDevice& on)
{
    InputGoldens200::NumDisplay display;
    display.address = on(display.address);
    display.secondAddress = on(display.secondAddress);
    display.thirdAddress = on(display.thirdAddress);
    if (on.moved)
        display.firstLimit = {0}; // the goldens' -10 lies outside the display's unsigned type
    return display;
}

InputGoldens200::NumInput NumInputOn(const OnDevice& on)
{
    InputGoldens200::NumInput input;
    input.address = on(input.address);
    input.secondAddress = on(input.secondAddress);
    return input;
}

InputGoldens200::ChrInput ChrInputOn(const OnDevice& on)
{
    InputGoldens200::ChrInput input;
    input.address = on(input.address);
    input.secondAddress = on(input.secondAddress);
    return input;
}

MessageGoldens200::MessageDisplay MessageDisplayOn(const OnDevice& on)
{
    MessageGoldens200::MessageDisplay display;
    // Each source's address is moved in place; the other values of the source stay the goldens'
    // own.
    for (MessageGoldens200::MessageSource& source : display.sources)
        source.address = on(source.address);
    display.firstControl = on(display.firstControl);
    display.secondControl = on.Bit(display.secondControl); // the second control switch is a bit
    return display;
}

MessageGoldens200::MessageSwitch MessageSwitchOn(const OnDevice& on)
{
    MessageGoldens200::MessageSwitch messages;
    messages.address = on(messages.address);
    return messages;
}

std::vector<PartKindRow> OperationAndInputParts(const OnDevice& on)
{
    // The four button rows share this block and the three command rows the header below, so rows
    // of one family differ only in the tail appended and in their index values.
    const std::string button = ButtonBytes(ButtonOn(on));
    const std::string command = CommandHeaderBytes(on.Bit({2, 255, 20}));
    // The tail starts where the button block ends, so the size of the block is the tail's offset
    // in the joined bytes.
    const auto buttonAhead = static_cast<uint32_t>(button.size());
    const ScreenTail fixedScreen = {{"Go", 71, 0, 0}, 7000};
    SelectorSwitch selector = OneStateSelector();
    // OneStateSelector knows no device, so the selector's addresses are moved here, before its
    // bytes are made.
    for (Address& address : selector.addresses)
        address = on(address);
    // Stored type 51 stands in three rows: the category tells the command from the buttons, and
    // the tail tells the bit button from the key button. Those rows also fill the part's last
    // value, the offset of the tail; the zeros and empty braces before it only hold the places
    // between. Rows that stop at the stored type leave the rest to the defaults of the part.
    return {
        {{button + ActionTailBytes(BitOperation(on)), kButtonCategory, 51, 0, 0, {}, buttonAhead},
         TYPE_BIT_BUTTON},
        {{button + ActionTailBytes(KeyOperation(on)), kButtonCategory, 51, 0, 0, {}, buttonAhead},
         TYPE_KEY_BUTTON},
        {{button + WordTailBytes(WordOperation(56, on)), kButtonCategory, 56}, TYPE_WORD_BUTTON},
        {{button + ScreenTailBytes(ScreenTail()), kButtonCategory, 50}, TYPE_SCREEN_BUTTON},
        {{command + ActionTailBytes(BitOperation(on)), kPartCategory, 51, 0, 0, {}, kCommandHeader},
         TYPE_BIT_COMMAND},
        {{command + WordTailBytes(WordOperation(52, on)), kPartCategory, 52}, TYPE_WORD_COMMAND},
        {{command + ScreenTailBytes(fixedScreen), kPartCategory, 71}, TYPE_SCREEN_COMMAND},
        {{TimerBytes(TimerOn(on)), kPartCategory, 58}, TYPE_TIMER},
        {{TrendChartBytes(TrendChartOn(on)), kPartCategory, 26}, TYPE_TREND_CHART},
        {{SelectorSwitchBytes(selector), kPartCategory, 25}, TYPE_SELECTOR_SWITCH},
        {{InputGoldens200::NumDisplayBytes(NumDisplayOn(on)), kPartCategory, 18}, TYPE_NUM_DISPLAY},
        {{InputGoldens200::NumInputBytes(NumInputOn(on)), kPartCategory, 19}, TYPE_NUM_INPUT},
        {{InputGoldens200::ChrInputBytes(ChrInputOn(on)), kPartCategory, 27}, TYPE_CHR_INPUT},
        {{MessageGoldens200::MessageDisplayBytes(MessageDisplayOn(on)), kPartCategory, 30},
         TYPE_MESSAGE_DISPLAY},
        {{MessageGoldens200::MessageSwitchBytes(MessageSwitchOn(on)), kPartCategory, 28},
         TYPE_MESSAGE_SWITCH},
    };
}

// The editor type of each data part the goldens of the lamps, gauges and alarm parts give, by its stored
// type; the potentiometer's rectangle reaches its second layer, (-6, -4) from the anchor.
struct DataPartKind
{
    uint8_t storedType;
    int32_t typeCode;
    int16_t startX = 0;
    int16_t startY = 0;
};
// The rows may stand in any order, since the table is searched from its start; of two rows with
// one stored type the first would win. A row without offsets starts at its anchor.
constexpr DataPartKind kDataPartKinds[] = {
    {12, TYPE_LAMP},      {16, TYPE_PICTURE_DISPLAY},    {17, TYPE_CALENDAR},
    {21, TYPE_METER},     {20, TYPE_PIE_CHART},          {23, TYPE_POTENTIO_METER, -6, -4},
    {14, TYPE_BAR_GRAPH}, {29, TYPE_ALARM_LIST_DISPLAY}, {31, TYPE_ALARM_LOG},
};

// Appends one row for each part and leaves the rows already there, so the calls in PartKinds
// decide the order of the list.
void AddDataParts(const std::vector<golden260::StoredPart>& parts, std::vector<PartKindRow>& rows)
{
    for (const golden260::StoredPart& part : parts)
    {
        // Without a match the search gives the end of the table, which must not be read; the check
        // below replaces it first.
        const DataPartKind* kind =
            std::find_if(std::begin(kDataPartKinds), std::end(kDataPartKinds),
                         [&](const DataPartKind& k) { return k.storedType == part.kindCode; });
        // a kind without its row loads as no editor type, which the tests report
        const DataPartKind unknown = {part.kindCode, -1};
        // The fallback row lives until the end of this pass, long enough for the push that reads
        // through the pointer. It gives type code -1 and start 0, 0.
        if (kind == std::end(kDataPartKinds))
            kind = &unknown;
        // Bytes, category, stored type and body offset come from the golden, the rest from the
        // table: stored type 23 becomes TYPE_POTENTIO_METER with start -6, -4.
        rows.push_back({{part.bytes, part.category, part.kindCode, 0, 0, {}, part.bodyAt},
                        kind->typeCode,
                        kind->startX,
                        kind->startY});
    }
}

std::vector<PartKindRow> PartKinds(const OnDevice& on)
{
    std::vector<PartKindRow> rows = OperationAndInputParts(on);
    AddDataParts(golden200::LampsPicturesAndCalendars(on), rows);
    AddDataParts(golden200::GaugesAndBarGraphs(on), rows);
    AddDataParts(golden200::AlarmParts(on), rows);
    return rows;
}
} // namespace

std::vector<PartKindRow> EveryPartKind()
{
    // With moved false, TrendChartOn and NumDisplayOn keep the goldens' own limits.
    return PartKinds({false, 0});
}

std::vector<PartKindRow> EveryPartKind(uint8_t device)
{
    // With moved true, the trend chart's upper value becomes 1000 and the number display's first
    // limit 0.
    return PartKinds({true, device});
}

std::vector<PartKindRow> EveryPartKind(const OnDevice& on)
{
    return PartKinds(on);
}

std::vector<FigureKindRow> EveryFigureKind(int16_t pictureNumber)
{
    // The last row joins the group's bytes with those of its two members, so the number given to
    // FigureGroup, the members appended and the object count must change together.
    return {
        {LineFigure(1, 2, 30, 40), 1},
        {PointListFigure(1, 3), 1},
        {PointListFigure(2, 4), 1},
        {FixedPolygon(3), 1},
        {FixedPolygon(4), 1},
        {FixedPolygon(5), 1},
        {FixedPolygon(6), 1},
        {FixedPolygon(8), 1},
        {PaintFigure(15, 25), 1},
        {RectangleFigure(1), 1},
        {EllipseFigure(1), 1},
        {ArcFigure(2, 10, 20, 40, 20), 1},
        {ArcFigure(3, 40, 20, 10, 20), 1},
        {TextFigure({}, "Tank level"), 1},
        {PictureFigure(pictureNumber), 1},
        {FigureGroup(2) + LineFigure(5, 5, 50, 5) + RectangleFigure(1), 2},
    };
}
} // namespace golden200
