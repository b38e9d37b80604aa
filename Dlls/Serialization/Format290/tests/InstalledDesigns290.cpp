#include "InstalledDesigns290.h"

#include <cstring>
#include <utility>

#include "DesignDoubles.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
namespace
{
enum class Horizontal
{
    Left,
    Centre,
    Right
};
enum class Vertical
{
    Top,
    Centre,
    Bottom
};

constexpr ShapeColour kVar = ShapeColour::Variable;
// The "round" design of a simple library, number 2 (its first design 1): an OFF ellipse and an ON
// ellipse, both drawn wholly in the state's colours, and no active area, so that a part's area laid out
// in it is empty.
const DesignShape kStateEllipse = {kVar, kVar, kVar, {0, 0, 0}};
const InstalledDesign kRound = {2, 30, 30, false, {kStateEllipse}, {kStateEllipse}, {0, 0, 0, 0}};
constexpr ShapeColour kFixed = ShapeColour::Fixed, kPlate = ShapeColour::Plate;
// The numeric display's "frame" design, number 1, as the monochrome library the 2.90 build loads gives
// it: on each layer a bezel (in the flange's colours, which are state variables too, while off; in the
// plate colour filled solid while on), the face in the state's colours, the face's dark upper edge (a
// polygon of the grey 8 made black, solid) and its light lower edge (a line of the white 15 made 1).
const DesignShape kPlateBezel = {kPlate, kPlate, kFixed, {0, 0, 7}};
const DesignShape kDarkEdge = {kFixed, kFixed, kFixed, {0, 0, 7}};
// A line keeps its one colour and fills with 0.
const DesignShape kLightLine = {kFixed, kFixed, kFixed, {1, 0, 0}};
const InstalledDesign kNumberFrame = {1,
                                      40,
                                      24,
                                      false,
                                      {kStateEllipse, kStateEllipse, kDarkEdge, kLightLine},
                                      {kPlateBezel, kStateEllipse, kDarkEdge, kLightLine},
                                      {2, 2, 37, 21}};

// A text aligned in the design's laid-out area: where its anchor (x, y in 16 bits) stands.
struct TextAnchor
{
    size_t at;
    Horizontal horizontal;
    Vertical vertical;
};
// How a kind lays its area out: stretched with the design, or (the pie chart) the part less the margin
// the design's extent keeps right of its active area, on both axes, from the area's corner.
enum class AreaRule
{
    Stretched,
    PartLessMargin,
};
// A kind's row: the installed design its goldens name, and where the kind keeps what depends on it: the
// design block's own length byte (counted back from the design number; 0 for none), the 32-bit offsets,
// from the part's start, that point past the block, the rectangles (left, top, right, bottom in 16 bits)
// it keeps of the design's laid-out area, and the anchors of its texts in that area.
struct KindRow
{
    int32_t typeCode;
    InstalledDesign design;
    size_t lengthBefore;
    std::vector<size_t> offsetWords;
    std::vector<size_t> areaRects;
    std::vector<TextAnchor> anchors;
    AreaRule rule = AreaRule::Stretched;
    // The start, end and anchor (x, y each) of a centred text that nothing measured (of no width or height).
    std::vector<size_t> unmeasuredTexts = {};
    // The lamp keeps its second and first design numbers and its design source twice where the others
    // keep a design number and four zeros.
    bool numberTwice = false;
    // The character and numeric inputs and the trend chart keep a zero word in place of the ON list.
    bool noOnList = false;
    // Where the part keeps its plate colour's number; 0 for none.
    size_t plateAt = 0;
};
const KindRow kRows[] = {
    // the pie's area
    {TYPE_PIE_CHART, kRound, 8, {}, {44}, {}, AreaRule::PartLessMargin},
    // the first scale block's offset; the bars' area
    {TYPE_BAR_GRAPH, kRound, 8, {52}, {92}},
    // the option block's offset; the value's anchor
    {TYPE_CHR_INPUT, kRound, 0, {56}, {}, {{88, Horizontal::Right, Vertical::Centre}}, AreaRule::Stretched, {}, false,
     true},
    // the scale block's offset; the dial's area
    {TYPE_METER, kRound, 8, {48}, {80}},
    // the scale block's offset; the plot area
    {TYPE_TREND_CHART, kRound, 0, {52}, {96}, {}, AreaRule::Stretched, {}, false, true},
    // the text area; the text's start, end and anchor
    {TYPE_MESSAGE_DISPLAY, kRound, 0, {}, {124}, {}, AreaRule::Stretched, {48}},
    // the text area; the texts' anchor
    {TYPE_MESSAGE_SWITCH, kRound, 0, {}, {60}, {{68, Horizontal::Centre, Vertical::Centre}}},
    {TYPE_LAMP, kRound, 0, {}, {}, {}, AreaRule::Stretched, {}, true},
    // the text's anchor in the display block
    {TYPE_CALENDAR, kRound, 0, {}, {}, {{48, Horizontal::Centre, Vertical::Centre}}},
    // the value's anchor; the plate colour after the text colour
    {TYPE_NUM_DISPLAY, kRound, 0, {}, {}, {{80, Horizontal::Centre, Vertical::Centre}}, AreaRule::Stretched, {},
     false, false, 85},
    // the two offsets past the block; the value's anchor
    {TYPE_NUM_INPUT, kRound, 0, {56, 60}, {}, {{92, Horizontal::Left, Vertical::Centre}}, AreaRule::Stretched, {},
     false, true},
};

const KindRow* RowOf(int32_t typeCode)
{
    for (const KindRow& row : kRows)
        if (row.typeCode == typeCode)
            return &row;
    return nullptr;
}

bool NumberTwice(int32_t typeCode)
{
    const KindRow* row = RowOf(typeCode);
    return row != nullptr && row->numberTwice;
}

// The design double's block from its design number on: the number, four zeros (the lamp: the number
// again and the library source twice), the counts 2 and 1 and the two first items; then comes the
// second item, or a zero word where the kind keeps no ON list.
std::string DoubleBlockStart(int32_t typeCode)
{
    constexpr uint8_t kNumber = DesignDoubles::kDesignNumber, kLibrary = 1;
    const bool twice = NumberTwice(typeCode);
    const uint8_t bytes[] = {kNumber, 0, twice ? kNumber : uint8_t{0}, 0, twice ? kLibrary : uint8_t{0},
                             twice ? kLibrary : uint8_t{0}, 2, 1, 1, 11, 0, 21, 2, 12, 0, 22};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
const char kDoubleSecondItem[] = {3, 13, 0, 23};
constexpr size_t kItem = 4;

uint8_t Pick(ShapeColour source, uint8_t fixed, uint8_t stateColour, uint8_t plate)
{
    switch (source)
    {
    case ShapeColour::Variable:
        return stateColour;
    case ShapeColour::Plate:
        return plate;
    default:
        return fixed;
    }
}

void ShiftWord(std::string& bytes, size_t at, int32_t by)
{
    int32_t value = 0;
    memcpy(&value, bytes.data() + at, sizeof value);
    value += by;
    memcpy(&bytes[at], &value, sizeof value);
}
void SetArea(std::string& bytes, size_t at, const DesignArea& area)
{
    const int16_t sides[] = {area.left, area.top, area.right, area.bottom};
    memcpy(&bytes[at], sides, sizeof sides);
}

// A centred text of no size: it starts half a point past the middle and ends and is anchored at it.
void SetUnmeasuredText(std::string& bytes, size_t at, const DesignArea& area)
{
    const auto middleX = static_cast<int16_t>((area.left + area.right) / 2);
    const auto middleY = static_cast<int16_t>((area.top + area.bottom) / 2);
    const int16_t points[] = {static_cast<int16_t>((area.left + area.right + 1) / 2),
                              static_cast<int16_t>((area.top + area.bottom + 1) / 2),
                              middleX, middleY, middleX, middleY};
    memcpy(&bytes[at], points, sizeof points);
}

// The part's width and height, which the design block keeps before the design number.
std::pair<int16_t, int16_t> PartSizeBefore(const std::string& bytes, size_t designAt)
{
    int16_t size[2] = {0, 0};
    memcpy(size, bytes.data() + designAt - sizeof size, sizeof size);
    return {size[0], size[1]};
}

// A side of the active area stretched from the design's extent to the part's, by a single-precision
// factor, the product truncated.
int16_t Stretched(int16_t side, int16_t partSize, int16_t designSize)
{
    const float factor = static_cast<float>(partSize - 1) / static_cast<float>(designSize - 1);
    return static_cast<int16_t>(static_cast<double>(side) * static_cast<double>(factor));
}

// The part's rectangle runs from 0 to its size less 1; the design's extent likewise.
DesignArea LaidOutArea(const InstalledDesign& design, AreaRule rule, std::pair<int16_t, int16_t> partSize)
{
    if (rule == AreaRule::Stretched)
        return {Stretched(design.area.left, partSize.first, design.width),
                Stretched(design.area.top, partSize.second, design.height),
                Stretched(design.area.right, partSize.first, design.width),
                Stretched(design.area.bottom, partSize.second, design.height)};
    const int16_t margin = static_cast<int16_t>(design.width - 1 - design.area.right);
    return {design.area.left, design.area.top, static_cast<int16_t>(partSize.first - 1 - margin),
            static_cast<int16_t>(partSize.second - 1 - margin)};
}

// A text's anchor in the area: one point in from the side it is aligned to, or the middle.
void SetAnchor(std::string& bytes, const TextAnchor& anchor, const DesignArea& area)
{
    const int16_t x = anchor.horizontal == Horizontal::Left    ? static_cast<int16_t>(area.left + 1)
                      : anchor.horizontal == Horizontal::Right ? static_cast<int16_t>(area.right - 1)
                                                               : static_cast<int16_t>((area.left + area.right) / 2);
    const int16_t y = anchor.vertical == Vertical::Top      ? static_cast<int16_t>(area.top + 1)
                      : anchor.vertical == Vertical::Bottom ? static_cast<int16_t>(area.bottom - 1)
                                                            : static_cast<int16_t>((area.top + area.bottom) / 2);
    const int16_t point[] = {x, y};
    memcpy(&bytes[anchor.at], point, sizeof point);
}
} // namespace

const InstalledDesign* InstalledDesignOf(int32_t typeCode)
{
    const KindRow* row = RowOf(typeCode);
    return row != nullptr ? &row->design : nullptr;
}

std::string DesignListItems(const std::vector<DesignShape>& shapes, const StateColours& state, uint8_t plate)
{
    std::string items;
    for (const DesignShape& shape : shapes)
    {
        items += static_cast<char>(Pick(shape.foreground, shape.fixed[0], state.foreground, plate));
        items += static_cast<char>(Pick(shape.background, shape.fixed[1], state.background, plate));
        items += '\0';
        items += static_cast<char>(Pick(shape.pattern, shape.fixed[2], state.pattern, plate));
    }
    return items;
}

const InstalledDesign& NumberFrameDesign()
{
    return kNumberFrame;
}

bool KeepsOnList(int32_t typeCode)
{
    const KindRow* row = RowOf(typeCode);
    return row == nullptr || !row->noOnList;
}

golden410::PartGolden WithInstalledDesign(golden410::PartGolden part, const StateColours& off, const StateColours& on)
{
    const InstalledDesign* design = InstalledDesignOf(part.typeCode);
    return design != nullptr ? WithInstalledDesign(part, *design, off, on) : part;
}

golden410::PartGolden WithInstalledDesign(golden410::PartGolden part, const InstalledDesign& installed,
                                          const StateColours& off, const StateColours& on)
{
    const bool secondList = KeepsOnList(part.typeCode);
    const std::string start = DoubleBlockStart(part.typeCode) + (secondList ? std::string(kDoubleSecondItem, kItem)
                                                                            : std::string(kItem, '\0'));
    const size_t at = part.bytes.find(start);
    if (at == std::string::npos)
        return part;
    const KindRow* row = RowOf(part.typeCode);
    const uint8_t plate = row != nullptr && row->plateAt > 0 ? static_cast<uint8_t>(part.bytes.at(row->plateAt)) : 0;
    const std::string firstItems = installed.defaultFrame ? std::string() : DesignListItems(installed.off, off, plate);
    std::string block;
    const std::string number = {static_cast<char>(installed.number & 0xFF), static_cast<char>(installed.number >> 8)};
    block += number;
    block += NumberTwice(part.typeCode) ? number + part.bytes.substr(at + 4, 2) : std::string(4, '\0');
    block += static_cast<char>(installed.defaultFrame ? 0 : installed.off.size());
    block += static_cast<char>(installed.on.size());
    block += firstItems;
    // A kind of no second list keeps its zero word whatever the design.
    block += secondList ? DesignListItems(installed.on, on, plate) : std::string(kItem, '\0');
    const auto growth = static_cast<int32_t>(block.size()) - static_cast<int32_t>(start.size());
    part.bytes.replace(at, start.size(), block);
    if (row != nullptr)
    {
        if (row->lengthBefore > 0)
            part.bytes[at - row->lengthBefore] = static_cast<char>(part.bytes[at - row->lengthBefore] + growth);
        for (size_t word : row->offsetWords)
            ShiftWord(part.bytes, word, growth);
        const DesignArea area = LaidOutArea(installed, row->rule, PartSizeBefore(part.bytes, at));
        for (size_t rect : row->areaRects)
            SetArea(part.bytes, rect, area);
        for (const TextAnchor& anchor : row->anchors)
            SetAnchor(part.bytes, anchor, area);
        for (size_t text : row->unmeasuredTexts)
            SetUnmeasuredText(part.bytes, text, area);
    }
    return part;
}
} // namespace golden290
