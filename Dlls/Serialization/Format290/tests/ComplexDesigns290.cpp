#include "ComplexDesigns290.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Parts290Goldens.h"
#include "SeededMutation.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden290
{
namespace
{
struct AreaRect
{
    int32_t left, top, right, bottom;
};

// A component design of a complex design: its number, its extent where the design places it, and the
// shapes of its OFF and ON layers.
struct DesignComponent
{
    uint16_t number;
    AreaRect extent;
    std::vector<DesignShape> off;
    std::vector<DesignShape> on;
};

struct DesignItem
{
    const char* keyCode; // read as a hexadecimal number, the item's key code
    DesignComponent key;
};

struct ComplexDesign
{
    uint16_t number;
    DesignComponent listLayer;
    AreaRect plate; // the plate component's extent, which widens the design's
    std::vector<DesignItem> items;
};

// An area of a part's layout: its number (its component's) and its rectangle in the part.
struct LaidOutArea
{
    uint16_t number;
    AreaRect rect;
};

// Where a colour text of a design line takes its colour from: a name of letters and underscores is a
// variable ("p" the plate's), anything else a number, kept as its low byte.
ShapeColour SourceOf(const std::string& text, uint8_t& number)
{
    const bool name = std::all_of(text.begin(), text.end(),
                                  [](char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; });
    number = name ? 0 : static_cast<uint8_t>(atoi(text.c_str()));
    if (!name)
        return ShapeColour::Fixed;
    return text == "p" || text == "P" ? ShapeColour::Plate : ShapeColour::Variable;
}

std::vector<std::string> Brackets(const std::string& line)
{
    std::vector<std::string> groups;
    for (size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1))
        groups.push_back(line.substr(open + 1, line.find(')', open) - open - 1));
    return groups;
}

// A shape line's colours where the design language places them: a box's or an ellipse's third bracket, a
// polygon's or a fan's last, and a line's one colour number with the fill texts "0" the reader gives it.
// A shape whose last colour variable (background, foreground, pattern in that order) is "p" takes the
// plate colour for its foreground and background.
DesignShape ShapeOf(const std::string& line)
{
    const std::vector<std::string> groups = Brackets(line);
    std::vector<std::string> texts;
    if (line.rfind("LINE", 0) == 0)
        texts = {groups.at(2), "0", "0"};
    else
    {
        const std::string& colours =
            line.rfind("BOX", 0) == 0 || line.rfind("ELL", 0) == 0 ? groups.at(2) : groups.back();
        std::string text;
        for (char c : colours + ",")
            if (c == ',')
                texts.push_back(text), text.clear();
            else
                text += c;
    }
    DesignShape shape = {};
    shape.foreground = SourceOf(texts.at(0), shape.fixed[0]);
    shape.background = SourceOf(texts.at(1), shape.fixed[1]);
    shape.pattern = SourceOf(texts.at(2), shape.fixed[2]);
    ShapeColour last = ShapeColour::Fixed;
    for (ShapeColour source : {shape.background, shape.foreground, shape.pattern})
        if (source != ShapeColour::Fixed)
            last = source;
    if (last == ShapeColour::Plate)
        shape.foreground = shape.background = ShapeColour::Plate;
    return shape;
}

std::vector<DesignShape> ShapesOf(const std::vector<std::string>& lines)
{
    std::vector<DesignShape> shapes;
    for (const std::string& line : lines)
        shapes.push_back(ShapeOf(line));
    return shapes;
}

// The component designs of the installation's complex designs as the monochrome libraries hold them (a
// fixed colour other than 0 and 1 made black or white there). Every library has a list layer 901 (60 x 40,
// no active area), a plate 903 at (45, 25) (10 x 10) and keys of its key design 902 (20 x 12), "A1" at
// (5, 5) and "A0" a pitch to its right; the potentiometer's design has a list layer of its own, 904,
// and its plate at (46, 27).

// The alarm log's list: a frame in the flange colours, a white list under a dark header band, its rows
// ruled in black and its time column in white.
const std::vector<std::string> kListFrame = {"BOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(1)",
                                             "BOX(2,2)(57,37)(1,1,7)(0)",
                                             "BOX(2,2)(57,8)(0,0,7)(0)",
                                             "LINE(3,15)(56,15)(0)",
                                             "LINE(3,22)(56,22)(0)",
                                             "LINE(3,29)(56,29)(0)",
                                             "LINE(20,9)(20,36)(1)"};
// The potentiometer's body: a panel in the flange colours with a raised edge, and the track of the knob
// across it: a groove with its slot and lit lower edge, and four ticks under it.
const std::vector<std::string> kSliderTrack = {"BOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(1)",
                                               "PLINE(6)(1,38)(1,1)(58,1)(56,3)(3,3)(3,36)(1,1,7)",
                                               "PLINE(6)(58,1)(58,38)(1,38)(3,36)(56,36)(56,3)(0,0,7)",
                                               "BOX(3,19)(56,24)(0,0,7)(0)",
                                               "LINE(4,21)(55,21)(0)",
                                               "LINE(3,24)(56,24)(1)",
                                               "LINE(4,27)(4,29)(0)",
                                               "LINE(15,27)(15,29)(0)",
                                               "LINE(26,27)(26,29)(0)",
                                               "LINE(37,27)(37,29)(0)"};
// The selector switch's body: the panel, the knob's well, the knob in the knob colour, its grip and
// pointer, and a mark under each position.
const std::vector<std::string> kSelectorBody = {"BOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(1)",
                                                "PLINE(6)(1,38)(1,1)(58,1)(56,3)(3,3)(3,36)(1,1,7)",
                                                "PLINE(6)(58,1)(58,38)(1,38)(3,36)(56,36)(56,3)(0,0,7)",
                                                "ELL(30,27)(22,22)(0,0,7)(0)",
                                                "ELL(30,27)(18,18)(k,k,7)(1)",
                                                "PLINE(4)(26,20)(23,23)(34,34)(37,31)(0,0,7)",
                                                "LINE(27,24)(24,21)(1)",
                                                "LINE(15,17)(20,20)(0)",
                                                "LINE(45,17)(40,20)(0)"};
// A raised key in the ON colours with its light and dark edges.
const std::vector<std::string> kKeyFace = {"BOX(0,0)(19,11)(on_f,on_b,on_pt)(1)", "LINE(1,1)(18,1)(1)",
                                           "LINE(1,1)(1,10)(1)", "LINE(2,10)(18,10)(0)",
                                           "LINE(18,2)(18,9)(0)"};
// A selector position's tablet in the ON colours.
const std::vector<std::string> kPositionTablet = {"BOX(0,0)(19,11)(on_f,on_b,on_pt)(1)", "LINE(1,1)(18,1)(1)",
                                                  "LINE(1,10)(18,10)(0)"};

constexpr AreaRect kPlate = {45, 25, 54, 34};
constexpr AreaRect kSliderPlate = {46, 27, 55, 36};
ComplexDesign Installed(uint16_t number, const std::vector<std::string>& listLayer,
                        const std::vector<std::string>& keyFace, int32_t pitch, uint16_t layerNumber = 901,
                        const AreaRect& plate = kPlate)
{
    const DesignComponent layer = {layerNumber, {0, 0, 59, 39}, ShapesOf(listLayer), {}};
    auto keyAt = [&](int32_t x) { return DesignComponent{902, {x, 5, x + 19, 16}, ShapesOf(keyFace), {}}; };
    return {number, layer, plate, {{"A1", keyAt(5)}, {"A0", keyAt(5 + pitch)}}};
}
const ComplexDesign kAlarmLogDesign = Installed(30, kListFrame, kKeyFace, 25); // "Alarm log"
const ComplexDesign kSliderAcross = Installed(60, kSliderTrack, kKeyFace, 25, 904, kSliderPlate); // "Slider across"
const ComplexDesign kTwoNotch = Installed(50, kSelectorBody, kPositionTablet, 30); // "Two notch"

// The part sizes the goldens are laid out for: the design stretched to twice its extent across (the
// potentiometer) or upright (the selector switch), whose factors are exact.
constexpr int32_t kPotentioMeterWidth = 119, kPotentioMeterHeight = 40;
constexpr int32_t kSelectorWidth = 60, kSelectorHeight = 79;

AreaRect Union(const AreaRect& a, const AreaRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The items' key designs, the plate and the list layer together.
AreaRect ExtentOf(const ComplexDesign& design)
{
    AreaRect extent = {32767, 32767, 0, 0};
    for (const DesignItem& item : design.items)
        extent = Union(extent, item.key.extent);
    extent = Union(Union(extent, design.plate), design.listLayer.extent);
    return extent;
}

float Factor(int32_t partSide, int32_t extentSide)
{
    const auto extent = static_cast<float>(std::abs(extentSide));
    return extent != 0.0f ? static_cast<float>(std::abs(partSide)) / extent : 1.0f;
}

int32_t Scaled(int32_t value, float factor)
{
    return static_cast<int32_t>(static_cast<float>(value) * factor);
}

// The complex design of the installation's library of the kind; null for a kind without one.
const ComplexDesign* ComplexDesignOf(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_ALARM_LOG:
        return &kAlarmLogDesign;
    case TYPE_POTENTIO_METER:
        return &kSliderAcross;
    case TYPE_SELECTOR_SWITCH:
        return &kTwoNotch;
    default:
        return nullptr;
    }
}

// The design's areas in a part of the size given (width and height in points): the list layer's, then each
// item's key design's, one of the same number taking the later one's place.
std::vector<LaidOutArea> PartLayout(const ComplexDesign& design, int32_t width, int32_t height)
{
    const AreaRect extent = ExtentOf(design);
    const float sx = Factor(width - 1, extent.right - extent.left);
    const float sy = Factor(height - 1, extent.bottom - extent.top);
    std::vector<LaidOutArea> areas;
    std::vector<DesignComponent> components = {design.listLayer};
    for (const DesignItem& item : design.items)
        components.push_back(item.key);
    for (const DesignComponent& component : components)
    {
        const AreaRect& e = component.extent;
        const LaidOutArea area = {
            component.number,
            {Scaled(e.left, sx), Scaled(e.top, sy), Scaled(e.right, sx), Scaled(e.bottom, sy)}};
        auto same = std::find_if(areas.begin(), areas.end(),
                                 [&](const LaidOutArea& a) { return a.number == component.number; });
        if (same != areas.end())
            *same = area;
        else
            areas.push_back(area);
    }
    return areas;
}

AreaRect AreaOf(const std::vector<LaidOutArea>& layout, uint16_t number)
{
    for (const LaidOutArea& area : layout)
        if (area.number == number)
            return area.rect;
    return {0, 0, 0, 0};
}

AreaRect ListLayerArea(const ComplexDesign& design, const std::vector<LaidOutArea>& layout)
{
    return AreaOf(layout, design.listLayer.number);
}

// The area of the key design of the first item of the key code.
AreaRect ItemArea(const ComplexDesign& design, const std::vector<LaidOutArea>& layout, const char* keyCode)
{
    for (const DesignItem& item : design.items)
        if (strcmp(item.keyCode, keyCode) == 0)
            return AreaOf(layout, item.key.number);
    return {0, 0, 0, 0};
}

// The low byte of the item's key code read as a hexadecimal number ("A1" 0xA1).
uint8_t KeyCodeByte(const char* keyCode)
{
    return static_cast<uint8_t>(strtol(keyCode, nullptr, 16));
}

void Put16(std::string& bytes, size_t at, int32_t value)
{
    const auto word = static_cast<uint16_t>(value);
    bytes.at(at) = static_cast<char>(word & 0xFF);
    bytes.at(at + 1) = static_cast<char>(word >> 8);
}

// A list layer lists one triple a shape, a variable taking the part's colour of the layer's state, the
// plate the part's plate colour (none of these parts keeps one) and a fixed colour its own number.
std::string ListLayerItems(const ComplexDesign& design, const StateColours& off, const StateColours& on)
{
    return DesignListItems(design.listLayer.off, off) + DesignListItems(design.listLayer.on, on);
}

// A key design lists its OFF shapes, one of any colour variable wholly in the part's ON colours and another
// in its own, and zeros for its ON shapes.
std::string KeyItems(const DesignComponent& key, const StateColours& on)
{
    std::string items;
    for (const DesignShape& shape : key.off)
    {
        const bool variable = shape.foreground != ShapeColour::Fixed ||
                              shape.background != ShapeColour::Fixed || shape.pattern != ShapeColour::Fixed;
        const StateColours own = {shape.fixed[0], shape.fixed[1], shape.fixed[2]};
        const StateColours& colours = variable ? on : own;
        items +=
            ExpectedBytes().U8(colours.foreground).U8(colours.background).U8(0).U8(colours.pattern).Bytes();
    }
    return items + std::string(4 * key.on.size(), '\0');
}

uint8_t CountOf(const std::vector<DesignShape>& shapes)
{
    return static_cast<uint8_t>(shapes.size());
}

// A design without an active area lays out none in a part of any size.
AreaRect LaidOutActiveArea()
{
    return {0, 0, 0, 0};
}

// The 32-byte head of a knob layer or a potentiometer's item block, its lists and its 24 reserved bytes: the
// item's rectangle from the origin given, its key code byte, size, design number and counts.
std::string KnobLayer(const ComplexDesign& design, const std::vector<LaidOutArea>& layout,
                      const char* keyCode, int32_t originX, int32_t originY, const StateColours& on,
                      uint8_t sizeBase)
{
    const DesignItem* item = nullptr;
    for (const DesignItem& candidate : design.items)
        if (strcmp(candidate.keyCode, keyCode) == 0)
            item = &candidate;
    const AreaRect area = ItemArea(design, layout, keyCode);
    const auto left = static_cast<int16_t>(area.left - originX),
               top = static_cast<int16_t>(area.top - originY);
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>((sizeBase + item->key.off.size() + item->key.on.size()) * 4)).U8(0).U16(0);
    bytes.I16(left).I16(top).I16(static_cast<int16_t>(area.right - originX));
    bytes.I16(static_cast<int16_t>(area.bottom - originY)).I16(left).I16(top);
    bytes.U8(KeyCodeByte(keyCode)).U8(0).U16(0);
    bytes.I16(static_cast<int16_t>(area.right - area.left + 1))
        .I16(static_cast<int16_t>(area.bottom - area.top + 1));
    bytes.U16(item->key.number).U32(0).U8(CountOf(item->key.off)).U8(CountOf(item->key.on));
    return bytes.Raw(KeyItems(item->key, on)).Raw(std::string(24, '\0')).Bytes();
}

// The head of a body layer (16 bytes) and its lists: the size byte counts four words past the lists.
std::string BodyLayer(const ComplexDesign& design, const AreaRect& area, const StateColours& off,
                      const StateColours& on)
{
    const DesignComponent& layer = design.listLayer;
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>((4 + layer.off.size() + layer.on.size()) * 4)).U8(0).U16(0);
    bytes.I16(static_cast<int16_t>(area.right - area.left + 1))
        .I16(static_cast<int16_t>(area.bottom - area.top + 1));
    bytes.U16(layer.number).U32(0).U8(CountOf(layer.off)).U8(CountOf(layer.on));
    return bytes.Raw(ListLayerItems(design, off, on)).Bytes();
}

// A knob layer's or item block's size, lists and reserved bytes included, is its first byte.
size_t LayerSize(const std::string& bytes, size_t at)
{
    return static_cast<uint8_t>(bytes.at(at));
}

// The potentiometer (the 2.70 golden): the class header's design number, the layout block, the design
// block with its lists, the colour block and the items "A1" and "A0", the trigger after them.
std::string PotentioMeterIn(std::string bytes, const ComplexDesign& design, const StateColours& off,
                            const StateColours& on)
{
    constexpr size_t kDesignNumber = 24 + 8, kLayout = 64, kBody = 72, kBodyHead = 16;
    Put16(bytes, kDesignNumber, design.number);
    const size_t colours =
        kBody + kBodyHead +
        4 * (static_cast<uint8_t>(bytes.at(kBody + 14)) + static_cast<uint8_t>(bytes.at(kBody + 15)));
    const size_t firstItem = colours + 4;
    const size_t tail =
        firstItem + LayerSize(bytes, firstItem) + LayerSize(bytes, firstItem + LayerSize(bytes, firstItem));
    const std::vector<LaidOutArea> layout = PartLayout(design, kPotentioMeterWidth, kPotentioMeterHeight);
    const AreaRect body = ListLayerArea(design, layout);
    const AreaRect face = LaidOutActiveArea();
    ExpectedBytes rebuilt;
    rebuilt.Raw(bytes.substr(0, kLayout));
    rebuilt.I16(static_cast<int16_t>(face.left - body.left)).I16(static_cast<int16_t>(face.top - body.top));
    rebuilt.I16(static_cast<int16_t>(face.right - body.left))
        .I16(static_cast<int16_t>(face.bottom - body.top));
    rebuilt.Raw(BodyLayer(design, body, off, on)).Raw(bytes.substr(colours, 4));
    constexpr uint8_t kItemBlockWords = 14; // the 32-byte head and the 24 reserved bytes
    for (const char* key : {"A1", "A0"})
        rebuilt.Raw(KnobLayer(design, layout, key, body.left, body.top, on, kItemBlockWords));
    return rebuilt.Raw(bytes.substr(tail)).Bytes();
}

// The knob layers a selector switch of the kind k stores: "A0" alone for k 1; "A1", and "A0" for the
// kinds of class 2 (0 and 3 to 6).
std::vector<const char*> StoredKnobs(uint8_t kind)
{
    if (kind == 1)
        return {"A0"};
    if (kind == 2 || kind >= 7)
        return {"A1"};
    return {"A1", "A0"};
}

size_t PaddedTextSize(const std::string& bytes, size_t at)
{
    return strlen(bytes.data() + at) / 4 * 4 + 4;
}

// The selector switch (the 2.90 golden): the head's design number, layer 0, its knob layers, the notch
// texts' x (the first 3 in, the last 3 in from layer 0's right) and the frame of the laid-out area.
std::string SelectorSwitchIn(std::string bytes, const ComplexDesign& design, const StateColours& off,
                             const StateColours& on)
{
    constexpr size_t kDesignNumber = 24 + 8, kSwitchKind = 48, kLayer0 = 56;
    constexpr size_t kNotchItem = 20, kFrame = 12, kNotchAddresses2 = 24, kNotchAddresses3 = 36;
    Put16(bytes, kDesignNumber, design.number);
    const auto kind = static_cast<uint8_t>(bytes.at(kSwitchKind));
    size_t notches = kLayer0 + LayerSize(bytes, kLayer0);
    for (size_t n = 0; n < StoredKnobs(kind).size(); ++n)
        notches += LayerSize(bytes, notches);
    const std::vector<LaidOutArea> layout = PartLayout(design, kSelectorWidth, kSelectorHeight);
    const AreaRect body = ListLayerArea(design, layout);
    ExpectedBytes rebuilt;
    rebuilt.Raw(bytes.substr(0, kLayer0)).Raw(BodyLayer(design, body, off, on));
    constexpr uint8_t kKnobLayerWords = 14;
    for (const char* key : StoredKnobs(kind))
        rebuilt.Raw(KnobLayer(design, layout, key, body.left, body.top, on, kKnobLayerWords));
    const int32_t width = body.right - body.left + 1;
    // a switch of two notches keeps its middle item cleared
    const int16_t textX[3] = {3, kind > 2 ? static_cast<int16_t>((width - 1) / 2) : int16_t{0},
                              static_cast<int16_t>(width - 1 - 3)};
    size_t at = notches;
    for (int16_t x : textX)
    {
        std::string item = bytes.substr(at, kNotchItem);
        Put16(item, 0, x);
        const size_t text = PaddedTextSize(bytes, at + kNotchItem);
        rebuilt.Raw(item).Raw(bytes.substr(at + kNotchItem, text));
        at += kNotchItem + text;
    }
    const size_t frame = at + (kind > 2 ? kNotchAddresses3 : kNotchAddresses2);
    rebuilt.Raw(bytes.substr(at, frame - at));
    const AreaRect laid = LaidOutActiveArea();
    rebuilt.I16(static_cast<int16_t>(laid.left - body.left)).I16(static_cast<int16_t>(laid.top - body.top));
    rebuilt.I16(static_cast<int16_t>(laid.right - laid.left + 1))
        .I16(static_cast<int16_t>(laid.bottom - laid.top + 1));
    return rebuilt.Raw(bytes.substr(frame + 8, kFrame - 8)).Raw(bytes.substr(frame + kFrame)).Bytes();
}

// The alarm parts' list area, from the list layer laid out in the part (nothing in these designs): left,
// top and right as laid out, the last line's bottom, the inner corner.
void SetListArea(std::string& bytes, size_t at, int32_t lastLine, const AreaRect& laid)
{
    const int32_t sides[] = {laid.left, laid.top, laid.right, lastLine, laid.left + 1, laid.top + 1};
    for (size_t i = 0; i < 6; ++i)
        Put16(bytes, at + 2 * i, sides[i]);
}

// The alarm log (the 2.70 golden): its design number, the list's font, the list area trimmed to whole
// lines under the header, and the size block's list layer with its lists.
std::string AlarmLogIn(std::string bytes, const ComplexDesign& design, const StateColours& off,
                       const StateColours& on)
{
    constexpr size_t kClass = 24, kSizeBlockWord = kClass + 20, kList = kClass + 36;
    constexpr size_t kDesignNumber = kList + 4, kRowHeight = kList + 6, kArea = kList + 16,
                     kFontCode = kList + 32;
    constexpr size_t kMagnification = kList + 34;
    Put16(bytes, kDesignNumber, design.number);
    bytes.at(kFontCode) = static_cast<char>(kAlarmLogFontCode);
    const AreaRect laid = LaidOutActiveArea();
    const auto code = static_cast<uint8_t>(bytes.at(kMagnification));
    const int32_t header = code == 0 ? 8 : 16 * code;
    const int32_t pitch = ValueAt<int16_t>(bytes, kRowHeight) + 3;
    const int32_t lines = (laid.bottom - header - laid.top - 1) / pitch;
    SetListArea(bytes, kArea, laid.top + 1 + header + pitch * lines, laid);
    const size_t sizeBlock = kClass + ValueAt<uint32_t>(bytes, kSizeBlockWord);
    const DesignComponent& layer = design.listLayer;
    ExpectedBytes rebuilt;
    rebuilt.Raw(bytes.substr(0, sizeBlock + 4))
        .U16(layer.number)
        .U32(0)
        .U8(CountOf(layer.off))
        .U8(CountOf(layer.on));
    return rebuilt.Raw(ListLayerItems(design, off, on)).Bytes();
}

// The alarm list display (the 2.70 golden): no design, so no list layer to lay out or list, the tail right
// after the size block; the last line's bottom one line under the top when the list holds none whole.
std::string AlarmListWithoutDesign(std::string bytes)
{
    constexpr size_t kClass = 24, kOffsets = kClass + 24, kList = kOffsets + 16, kRowHeight = kList + 6;
    constexpr size_t kArea = kList + 12, kSizeBlockSize = 12, kCounts = 10;
    const uint32_t sizeBlockOffset = ValueAt<uint32_t>(bytes, kOffsets);
    const size_t sizeBlock = kClass + sizeBlockOffset;
    const size_t lists = 4 * (static_cast<uint8_t>(bytes.at(sizeBlock + kCounts)) +
                              static_cast<uint8_t>(bytes.at(sizeBlock + kCounts + 1)));
    const AreaRect laid = {0, 0, 0, 0};
    const int32_t row = ValueAt<int16_t>(bytes, kRowHeight), pitch = row + 3;
    const int32_t lines = (laid.bottom - laid.top - 1) / pitch;
    const int32_t lastLine =
        pitch * (lines - 1) >= 0 ? laid.top + 1 + row + pitch * (lines - 1) : laid.top + 1 + row;
    SetListArea(bytes, kArea, lastLine, laid);
    Put16(bytes, sizeBlock + 4, 0);
    bytes.at(sizeBlock + kCounts) = bytes.at(sizeBlock + kCounts + 1) = 0;
    bytes.erase(sizeBlock + kSizeBlockSize, lists);
    const uint32_t tail = sizeBlockOffset + kSizeBlockSize;
    memcpy(&bytes[kOffsets + 8], &tail, sizeof tail);
    return bytes;
}
} // namespace

golden410::PartGolden ThreeNotchSelectorInComplexDesign(golden410::PartGolden twoNotches,
                                                        const StateColours& off, const StateColours& on)
{
    constexpr uint8_t kThreeNotches = 3;
    MakeSelectorOfKind(twoNotches.bytes, kThreeNotches);
    return InComplexDesign(twoNotches, off, on);
}

bool IsComplexDesignKind(int32_t typeCode)
{
    return typeCode == TYPE_ALARM_LIST_DISPLAY || ComplexDesignOf(typeCode) != nullptr;
}

int StatesListedByComplexDesign(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_POTENTIO_METER:
    case TYPE_SELECTOR_SWITCH:
        return 2;
    case TYPE_ALARM_LOG:
        return 1;
    default:
        return 0;
    }
}

golden410::PartGolden InComplexDesign(golden410::PartGolden part, const StateColours& off,
                                      const StateColours& on)
{
    const ComplexDesign* design = ComplexDesignOf(part.typeCode);
    switch (part.typeCode)
    {
    case TYPE_ALARM_LIST_DISPLAY:
        part.bytes = AlarmListWithoutDesign(part.bytes);
        part.screenRects.clear();
        break;
    case TYPE_ALARM_LOG:
        part.bytes = AlarmLogIn(part.bytes, *design, off, on);
        part.screenRects.clear();
        break;
    case TYPE_POTENTIO_METER:
        part.bytes = PotentioMeterIn(part.bytes, *design, off, on);
        break;
    case TYPE_SELECTOR_SWITCH:
        part.bytes = SelectorSwitchIn(part.bytes, *design, off, on);
        break;
    default:
        break;
    }
    return part;
}
} // namespace golden290
