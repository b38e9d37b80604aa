#include "EveryPart200.h"

#include "Figures200Goldens.h"
#include "InputGoldens200.h"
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
// The action block of a bit or key operation starts behind the kind block (8 bytes) and the padded
// comment "Act" (4): the index entry points there, so that the document reads its marks.
constexpr uint32_t kActionBlock = 8 + 4;
constexpr uint32_t kCommandHeader = 24;

ActionTail BitOperation()
{
    ActionTail bit;
    bit.actionFlags = 0x10;
    bit.code = 1;
    return bit;
}

ActionTail KeyOperation()
{
    ActionTail key;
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

WordTail WordOperation(uint8_t function)
{
    WordTail word = {{"Word", function, 0, 0}};
    word.operandIsAddress = function == 56;
    return word;
}
} // namespace

std::vector<PartKindRow> EveryPartKind()
{
    const std::string button = ButtonBytes(Button());
    const std::string command = CommandHeaderBytes({2, 255, 20});
    const auto buttonAhead = static_cast<uint32_t>(button.size()) + kActionBlock;
    const ScreenTail fixedScreen = {{"Go", 71, 0, 0}, 7000};
    return {
        {{button + ActionTailBytes(BitOperation()), kButtonCategory, 51, 0, 0, {}, buttonAhead},
         TYPE_BIT_BUTTON},
        {{button + ActionTailBytes(KeyOperation()), kButtonCategory, 51, 0, 0, {}, buttonAhead},
         TYPE_KEY_BUTTON},
        {{button + WordTailBytes(WordOperation(56)), kButtonCategory, 56}, TYPE_WORD_BUTTON},
        {{button + ScreenTailBytes(ScreenTail()), kButtonCategory, 50}, TYPE_SCREEN_BUTTON},
        {{command + ActionTailBytes(BitOperation()),
          kPartCategory,
          51,
          0,
          0,
          {},
          kCommandHeader + kActionBlock},
         TYPE_BIT_COMMAND},
        {{command + WordTailBytes(WordOperation(52)), kPartCategory, 52}, TYPE_WORD_COMMAND},
        {{command + ScreenTailBytes(fixedScreen), kPartCategory, 71}, TYPE_SCREEN_COMMAND},
        {{TimerBytes(Timer()), kPartCategory, 58}, TYPE_TIMER},
        {{TrendChartBytes(TrendChart()), kPartCategory, 26}, TYPE_TREND_CHART},
        {{SelectorSwitchBytes(OneStateSelector()), kPartCategory, 25}, TYPE_SELECTOR_SWITCH},
        {{InputGoldens200::NumDisplayBytes({}), kPartCategory, 18}, TYPE_NUM_DISPLAY},
        {{InputGoldens200::NumInputBytes({}), kPartCategory, 19}, TYPE_NUM_INPUT},
        {{InputGoldens200::ChrInputBytes({}), kPartCategory, 27}, TYPE_CHR_INPUT},
        {{MessageGoldens200::MessageDisplayBytes({}), kPartCategory, 30}, TYPE_MESSAGE_DISPLAY},
        {{MessageGoldens200::MessageSwitchBytes({}), kPartCategory, 28}, TYPE_MESSAGE_SWITCH},
    };
}

std::vector<FigureKindRow> EveryFigureKind(int16_t pictureNumber)
{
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
