#include "Goldens260.h"

#include <utility>

namespace golden260
{
std::string OwnScreenTable(int16_t number)
{
    return ExpectedBytes().I16(number).U16(0).I16(0).I16(0).U32(0).Bytes();
}

uint32_t BaseScreenPartOffset(const std::string& figures, const std::string& screenTable)
{
    return 60 + static_cast<uint32_t>(figures.size()) + 4 + static_cast<uint32_t>(screenTable.size());
}

std::string BaseScreen(const std::string& figures, const std::string& parts, const std::string& entries,
                       const std::string& screenTable, int16_t number)
{
    const uint32_t figure = 60;
    const uint32_t table = figure + static_cast<uint32_t>(figures.size()) + 4;
    const uint32_t part = BaseScreenPartOffset(figures, screenTable);
    const uint32_t script = part + static_cast<uint32_t>(parts.size());
    const uint32_t scriptEnd = script + 4, index = scriptEnd + 4;
    const uint32_t closing = index + static_cast<uint32_t>(entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(scriptEnd).U32(index).U32(0).U32(closing).U32(0);
    bytes.PaddedText("MAIN");
    std::string image = bytes.Bytes() + figures;
    image += ExpectedBytes().U32(0xFFFFFFFF).Bytes() + screenTable + parts; // the figure area's end and word
    image += ExpectedBytes().U32(0xFFFFFFFF).U16(0).U16(0xFFFF).Bytes() + entries; // the script list, closing word
    return image + ExpectedBytes().U32(0).U32(0).U32(0).Bytes();
}

std::string LibraryScreen(const std::string& figures, const std::string& parts, const std::string& entries)
{
    const uint32_t figure = 52 + 8 + 8, table = figure + static_cast<uint32_t>(figures.size()) + 4;
    const uint32_t part = table + 4, script = part + static_cast<uint32_t>(parts.size());
    const uint32_t scriptEnd = script + 4, index = scriptEnd + 4;
    const uint32_t tags = index + static_cast<uint32_t>(entries.size()) + 4, pictureList = tags + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).U8(0x60).U8(0x00).U8(0x02).U8(0);
    bytes.U32(part).U32(script).U32(scriptEnd).U32(index).U8(0xFF).U8(0xFF).U8(0).U8(0).U32(tags).U32(0);
    bytes.PaddedText("LIB1").U32(pictureList).U32(pictureList + 4);
    std::string image = bytes.Bytes() + figures;
    image += ExpectedBytes().U32(0xFFFFFFFF).U32(0).Bytes() + parts;
    image += ExpectedBytes().U32(0xFFFFFFFF).U16(0).U16(0xFFFF).Bytes() + entries;
    return image + ExpectedBytes().U32(0).U32(0).U32(0).U32(0).Bytes();
}

namespace
{
// The popup of the option bits over the figure and part areas and the object table given.
std::string Popup(uint8_t optionBits, const std::string& figures, const std::string& parts,
                  const std::string& entries, int16_t number)
{
    const uint32_t figure = 56, part = figure + static_cast<uint32_t>(figures.size()) + 4;
    const uint32_t script = part + static_cast<uint32_t>(parts.size()), scriptEnd = script + 4;
    const uint32_t index = scriptEnd + 4, closing = index + static_cast<uint32_t>(entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(number).I16(200).I16(100).U8(0).U8(optionBits).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(scriptEnd).U32(index).U32(0).U32(closing);
    bytes.U8(4).U8(0).I16(0).PaddedText("AB");
    std::string image = bytes.Bytes() + figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes() + parts;
    image += ExpectedBytes().U32(0xFFFFFFFF).U16(0).U16(0xFFFF).Bytes() + entries;
    return image + ExpectedBytes().U32(0).U32(0).Bytes();
}
} // namespace

std::pair<std::string, std::string> PartArea(const std::vector<StoredPart>& parts, uint32_t offset)
{
    std::string area, entries;
    for (const StoredPart& part : parts)
    {
        if (part.category != 0)
            entries += Entry(part.category, part.kindCode, offset, part.bodyAt);
        area += part.bytes;
        offset += static_cast<uint32_t>(part.bytes.size());
    }
    return {area, entries};
}

std::string PopupScreen(uint8_t optionBits, int16_t number)
{
    return Popup(optionBits, std::string(), std::string(), std::string(), number);
}

std::string PopupScreenOfParts(const std::string& figures, const std::vector<StoredPart>& parts, int16_t number)
{
    const auto [area, entries] = PartArea(parts, 56 + static_cast<uint32_t>(figures.size()) + 4);
    return Popup(0, figures, area, entries, number);
}

std::string PartGroup(int16_t count)
{
    return ExpectedBytes().U8(0).U8(100).I16(count).I16(0).I16(0).I32(0).Bytes();
}

std::string FigureGroup(uint16_t count)
{
    return ExpectedBytes().U8(4).U8(0).U16(0).I16(10).I16(20).I16(0).I16(0).U16(count).U16(0).Bytes();
}

ExpectedBytes FigureHeader(uint8_t selector)
{
    ExpectedBytes bytes;
    bytes.U8(2).U8(selector).U8(3).U8(2).I16(10).I16(20).I16(30).I16(40);
    bytes.U16(0).U8(1).U8(1).U8(4).U8(6).U8(0).U8(8);
    return bytes;
}

std::string TextFigure(uint8_t style)
{
    ExpectedBytes text;
    text.U8(3).U8(0).U16(0).I16(5).I16(6).I16(10).I16(4).I16(7).I16(8).U8(1).U8(2).U8(3).U8(1).U8(1).U8(0);
    text.U8(1).U8(1).U8(0).U8(style).U16(0).U8(0).U8(0).I16(0).U8(1).U8(1).U8(0).U8(0).PaddedText("Hi");
    return text.Bytes();
}

std::string Timer(const std::string& comment)
{
    ExpectedBytes timer;
    timer.U8(12).U8(2).U16(0).U32(0).U32(0);
    timer.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0);
    timer.U8(16).U8(58).U16(1).U32(0).PaddedText(comment);
    timer.U16(5).U8(0).U8(0).U16(250).U16(0);
    timer.U8(0).U8(0).U8(255).U8(0).U32(0);
    return timer.Bytes();
}

namespace
{
// The lead block of a command and its condition of none.
ExpectedBytes CommandHead()
{
    ExpectedBytes command;
    command.U8(12).U8(2).U16(0).U32(0).U32(0);
    command.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0);
    return command;
}

// The 8-byte action head (object number 1, notify off) of the kind code before the padded action text.
ExpectedBytes ActionHead(uint8_t kindCode, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes head;
    head.U8(static_cast<uint8_t>(8 + text.size())).U8(kindCode).U16(1).U32(0).Raw(text);
    return head;
}
} // namespace

std::string ScreenAction(uint8_t mode, const std::string& comment, int16_t popupX, int16_t popupY)
{
    ExpectedBytes action = ActionHead(mode, comment);
    if (mode == 50)
        return action.I16(2).U16(0).Bytes();
    if (mode == 70)
        action.I16(popupX).I16(popupY).I16(7000).U8(0).U8(0);
    else
        action.U8(0).U8(0).I16(3);
    return action.U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

std::string BitAction(const std::string& comment)
{
    ExpectedBytes action = ActionHead(51, comment);
    action.U8(0x30).U8(0).U8(0).U8(0).U32(1).U32(0);
    return action.U32(0).U32(0).U32(0).Bytes();
}

std::string KeyAction(int32_t keyCode, const std::string& comment)
{
    ExpectedBytes action = ActionHead(51, comment);
    action.U8(0).U8(0).U8(1).U8(0).I32(keyCode).I32(3);
    return action.U8(0).U8(0).U8(255).U8(0).U32(0).U8(0).U8(6).U16(0).Bytes();
}

std::string WordAction(const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes action;
    action.U8(static_cast<uint8_t>(8 + text.size())).U8(51).U16(1).U32(0).Raw(text);
    action.U8(0xC1).U8(0).U8(0).U8(0).U32(42).U32(0);
    return action.U8(0).U8(0).U8(255).U8(0).U32(0).U8(1).U8(0).U16(0).Bytes();
}

std::string PrintAction(const std::string& comment)
{
    ExpectedBytes action;
    action.U8(8).U8(72).U16(1).U32(0).PaddedText(comment);
    return action.U8(128).U8(1).U16(0).U8(0).U8(0).U16(0).Bytes();
}

std::string ScriptAction(const std::string& comment, int32_t script)
{
    return ExpectedBytes().U8(8).U8(54).U16(1).U32(0).PaddedText(comment).I32(script).Bytes();
}

std::string Lamp(const std::string& comment)
{
    ExpectedBytes lamp = CommandHead();
    lamp.U8(8).U8(12).U16(1).U32(0).PaddedText(comment);
    lamp.U32(0).U32(0).U8(1).U8(0).U16(0).U8(0).U8(0).U8(255).U8(0).U32(0).I16(30).I16(20).I16(0).I16(4);
    lamp.U8(1).U8(0).U8(1).U8(0).U32(0x03000201);
    lamp.U8(1).U8(2).U16(0).U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
    lamp.U32(0).I16(0).I16(0).U32(0);
    return lamp.PaddedText("Off").PaddedText("On").Bytes();
}

std::string PictureDisplay(const std::string& comment)
{
    ExpectedBytes display;
    display.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    display.U8(0).U8(16).U16(1).I16(0).U16(0).PaddedText(comment);
    display.U8(1).U8(0).U8(1).U8(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    display.U8(0x30).U8(0).U16(0).U32(0).I16(50).I16(40);
    for (int pair = 0; pair < 4; ++pair)
        display.U8(0).U8(0).U8(255).U8(0).U32(0);
    return display.U16(0).I16(1).Bytes();
}

std::string PieChart(const std::string& comment)
{
    ExpectedBytes chart;
    chart.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    chart.U8(0).U8(20).U16(1).U32(0).PaddedText(comment);
    chart.U8(1).U8(3).U8(1).U8(0).U32(0).U32(0);
    chart.U32(0).I16(60).I16(50).I16(0).U32(0).U8(0).U8(0);
    chart.U8(0).U8(0).U8(255).U8(0).U32(0);
    return chart.U8(1).U8(2).U8(7).U8(0).U32(0).Bytes();
}

std::string MessageSwitch(const std::string& comment, int16_t entries)
{
    ExpectedBytes messages;
    messages.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    messages.U8(0).U8(28).U16(1).U32(0).U32(0).PaddedText(comment);
    messages.I16(entries).U8(0).U8(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    messages.U32(0).U32(0).U32(0).U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
    messages.U8(0).U8(0).U8(0).U8(0).I16(70).I16(30).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    for (int16_t entry = 0; entry < entries; ++entry)
        messages.U16(0).U8(1).U8(2).U8(1).U8(0).U16(0);
    for (int16_t entry = 0; entry < entries; ++entry)
        messages.PaddedText("M");
    return messages.Bytes();
}

std::string MessageDisplay(const std::string& comment, uint8_t sources)
{
    ExpectedBytes display;
    display.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    display.U8(0).U8(30).U16(1).U32(0).U32(0).PaddedText(comment);
    display.U8(0).U8(0).U8(sources).U8(0).U32(0).U32(0).U32(0);
    display.U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0).U8(0).U8(0).I16(0);
    display.I16(70).I16(30).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    for (uint8_t source = 0; source < sources; ++source)
        display.U8(0).U8(0).U8(255).U8(0).U32(0).U8(1).U8(0).U16(0);
    display.PaddedText("Txt").U8(0).U8(1).U8(2).U8(0).U32(0).U32(0);
    return display.U8(0).U8(0).U8(255).U8(0).U32(0).U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

std::string Meter(const std::string& comment, uint8_t ranges)
{
    ExpectedBytes meter;
    meter.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    meter.U8(0).U8(21).U16(1).I16(0).U16(1).U8(0).PaddedText(comment);
    meter.U32(0).U32(0).U32(0).U32(0).U32(0).U8(1).U8(1).U8(0).U8(0).I32(0).I32(100);
    meter.U8(0).U8(0).U8(255).U8(0).U32(0).U32(0).I16(69).I16(69).U32(0);
    meter.U32(0).I16(60).I16(50).I16(0).U32(0).U8(0).U8(0);
    meter.U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(3).U8(0).Raw(std::string(20, '\0'));
    meter.Raw(std::string(24, '\0')).U32(0).U16(0).U8(1).U8(ranges);
    for (uint8_t range = 0; range < ranges; ++range)
        meter.U8(3).U8(0).U16(0).I32(range + 1 == ranges ? 100 : 50);
    return meter.Bytes();
}

std::string TrendChart(const std::string& comment, uint8_t pens)
{
    ExpectedBytes chart;
    chart.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    chart.U8(0).U8(26).U16(1).U16(0).U16(1).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    chart.U8(0).U8(0).U8(0).U8(0).U8(0).U8(pens).U8(2).U8(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    chart.I16(40).I16(100).U32(0).U32(0).U32(100).U32(0).U32(0).U32(0).U16(0).U8(0).U8(0);
    for (int address = 0; address < 3; ++address)
        chart.U8(0).U8(0).U8(255).U8(0).U32(0);
    for (uint8_t pen = 0; pen < pens; ++pen)
        chart.U8(1).U8(2).U8(1).U8(1);
    chart.I16(60).I16(50).I16(0).U32(0).U8(0).U8(0);
    chart.U32(0).U32(0).U32(0).U32(0).U32(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    for (const char* caption : {"Up", ""})
    {
        chart.U16(0).U8(caption[0] ? 0x10 : 0).U8(1).U8(1).U8(0).U8(3).U8(0).Raw(std::string(16, '\0'));
        chart.U8(1).U8(0).U8(1).U8(0);
        chart.Raw(std::string(13, '\0')).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(1);
        chart.U16(0).U8(0).U8(0).U16(0).PaddedText(caption);
    }
    return chart.Bytes();
}

std::string SelectorSwitch(const std::string& comment, uint8_t frameItems)
{
    ExpectedBytes selector;
    selector.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    selector.U8(0).U8(25).U16(1).U16(0).U16(1).I16(0).U16(0).PaddedText(comment).U8(4).U8(0).U8(0).U8(0);
    selector.U32(0).I16(40).I16(30).I16(0).U32(0).U8(frameItems).U8(0);
    for (uint8_t item = 0; item < frameItems; ++item)
        selector.U32(0);
    for (int layer = 0; layer < 2; ++layer)
    {
        selector.U32(0).I16(0).I16(0).I16(39).I16(29).I16(0).U16(0).U8(0).U8(0).U16(0);
        selector.U32(0).I16(0).U16(0).U16(0).U8(0).U8(0).Raw(std::string(24, '\0'));
    }
    const char* texts[3] = {"L", "M", "R"};
    for (uint8_t position = 0; position < 3; ++position)
    {
        selector.U16(0)
            .U16(0)
            .U8(static_cast<uint8_t>(position + 1))
            .U8(0)
            .U8(0)
            .U8(1)
            .U8(1)
            .U8(0)
            .U8(0)
            .U8(0);
        selector.U32(0).I16(position).U16(0).PaddedText(texts[position]);
    }
    for (uint8_t position = 0; position < 3; ++position)
        selector.U8(0).U8(position == 0 ? 1 : 0).U16(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    selector.U16(0).U16(0).I16(40).I16(30).U8(4).U8(0).U8(0).U8(0).U32(0);
    return selector.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0).Bytes();
}

std::string PotentioMeter(const std::string& comment, uint8_t firstItems)
{
    ExpectedBytes meter;
    meter.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    meter.U8(0).U8(23).U16(1).U16(0).U16(1).I16(0).U8(0).PaddedText(comment);
    meter.U8(1).U8(2).U8(0).U8(0).I32(100).I32(0).U8(0).U8(0).U8(255).U8(0).U32(0).U32(0).U32(0);
    meter.U32(0).I16(40).I16(30).I16(0).U32(0).U8(firstItems).U8(0);
    for (uint8_t item = 0; item < firstItems; ++item)
        meter.U32(0);
    meter.U8(0).U8(0).U8(0).U8(0);
    for (int layout = 0; layout < 2; ++layout)
    {
        meter.U32(0).I16(0).I16(0).I16(39).I16(29).I16(0).U16(0).U8(0).U8(0).U16(0);
        meter.U32(0).I16(0).U16(0).U16(0).U8(0).U8(0).Raw(std::string(24, '\0'));
    }
    return meter.U32(0).Bytes();
}

ExpectedBytes PartHead()
{
    ExpectedBytes head;
    head.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    return head;
}

ExpectedBytes& UnusedAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

std::string NumDisplay(const std::string& comment)
{
    ExpectedBytes display = PartHead();
    display.U8(0).U8(18).U16(1).U32(0).U32(0).PaddedText(comment);
    for (int address = 0; address < 3; ++address)
        UnusedAddress(display);
    display.U8(1).U8(0).U8(0).U8(4).I16(0).I16(0).U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11);
    display.U16(0).U8(0x03).U8(0).U16(0).I32(100).U32(0).I32(0).U32(0);
    UnusedAddress(display).I16(50).I16(20).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    return UnusedAddress(display).U8(1).U8(2).U16(0).Bytes();
}

std::string NumInput(const std::string& comment)
{
    ExpectedBytes input = PartHead();
    input.U8(0).U8(19).U16(1).U32(0).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    input.U32(0).U32(0).I16(50).I16(20).U8(0).U8(4).U8(1).U8(0).U8(1).U8(2).U8(0).U8(3).U8(0).U8(2).I16(3001);
    input.I16(0).I16(0).U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11).U16(0);
    UnusedAddress(input);
    UnusedAddress(input).I16(0).I16(0).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    input.U8(0).U8(0).U8(0).U8(0x03).I32(100).U32(0).I32(0).U32(0).U16(12).U16(0);
    return UnusedAddress(input).U8(3).U8(0).U16(0).Bytes();
}

std::string ChrInput(const std::string& comment)
{
    ExpectedBytes input = PartHead();
    input.U8(0).U8(27).U16(1).U32(0).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    input.U32(0).U32(0).I16(80).I16(20).U8(16).U8(8).U8(1).U8(2).U8(1).U8(2).U16(1000).I16(0).I16(0);
    input.U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11).U16(0);
    UnusedAddress(input).U8(3).U8(0).U8(0).U8(2);
    input.I16(0).I16(0).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0).U32(0);
    UnusedAddress(input).U16(12).U16(0);
    return UnusedAddress(input).U8(3).U8(0).U16(0).Bytes();
}

std::string Calendar(const std::string& comment)
{
    const std::string texts = std::string("HM") + '\0' + comment + '\0';
    ExpectedBytes calendar = PartHead();
    calendar.U8(0).U8(17).U16(1).U32(0).U8(0).U8(2).Raw(texts + std::string(3 - (texts.size() + 1) % 4, '\0'));
    calendar.U8(0).U8(2).U8(0).U8(0).I16(0).I16(0).U8(1).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11);
    calendar.U16(0).U8(0).Raw(std::string(7, '\0'));
    return UnusedAddress(calendar).I16(60).I16(20).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0).Bytes();
}

std::string AlarmList(const std::string& comment)
{
    ExpectedBytes list = PartHead();
    list.U8(0).U8(29).U16(1).U32(0).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    list.U32(0).I16(0).I16(16).U8(1).U8(0).U8(1).U8(2).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0);
    list.U8(3).U8(1).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U16(0).U8(0);
    UnusedAddress(list).U16(1).U8(0).U8(0).U8(1).U8(0).U8(1).U8(0);
    UnusedAddress(list.U16(0xFFFF).U16(0).U32(0));
    list.I16(100).I16(60).I16(0).U32(0).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).I16(0).I16(0);
    for (uint16_t word = 0; word < 16; ++word)
        list.U16(word);
    return list.Bytes();
}

std::string AlarmLog(const std::string& comment)
{
    ExpectedBytes log = PartHead();
    log.U8(0).U8(31).U16(1).U32(0).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    log.U32(0).I16(3).I16(16).U8(0x03).U8(7).U8(21).U8(25).U8(29).U8(246).U8(5).U8(0);
    log.I16(14).I16(24).I16(201).I16(114).I16(15).I16(25).U8(7).U8(246).U8(0).U8(1).U8(1).U8(1).U8(2).U8(0);
    log.U32(0).U16(0).I16(7).U16(0).U16(1).U8(1).U8(0x07).U8(0).U8(0).I16(5).I16(6);
    log.U8(1).U8(0).U8(0).U8(0).I32(100).I32(200);
    const uint8_t values[] = {2, 3, 4, 5, 1, 1}, modes[] = {0x0B, 0, 0x11, 0x23, 0, 0};
    for (uint8_t column = 1; column <= 6; ++column)
    {
        log.U16(16).U8(column).U8(1).U8(values[column - 1]).U8(modes[column - 1]).U16(0);
        log.U16(column <= 4 ? static_cast<uint16_t>(10 + column) : 0).U16(0).PaddedText("T" + std::to_string(column));
    }
    return log.I16(200).I16(120).I16(0).U32(0).U8(0).U8(0).Bytes();
}

std::string BarGraph(const std::string& comment)
{
    ExpectedBytes graph = PartHead();
    graph.U8(0).U8(14).U16(1).U32(0).U32(0).PaddedText(comment);
    graph.U32(0).U32(0).U32(0).U32(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(2).U8(11).U8(5);
    graph.I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0).I16(4).I16(4).I16(95).I16(45);
    graph.U8(0x02).U8(0).U16(0).I32(900).U32(0).U32(0).U32(0);
    UnusedAddress(graph).I16(0).U16(0);
    graph.U8(16).U8(0).U8(0).U8(0).I16(60).I16(20).I16(0).U32(0).U8(0).U8(0);
    UnusedAddress(graph.U8(32).U8(0).U8(0).U8(0)).U32(0);
    graph.U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    graph.U16(64).U8(0x1D).U8(10).U8(5).U8(3).U8(3).U8(0).I32(1000).U32(0).I32(0).U32(0).U8(3).U8(5).U8(1).U8(0);
    graph.U16(36).U8(1).U8(0).U32(0).U32(0).U8(7).U8(248).U8(0).U8(1).U8(6).U8(0).U8(1).U8(1).U8(0).U8(1);
    return graph.U8(1).U8(0).U8(0).U8(0).I16(12).PaddedText("B").Bytes();
}

std::string CommandOf(const std::string& action)
{
    return CommandHead().Bytes() + action;
}

std::string WordCommand(const std::string& comment)
{
    return CommandHead().Bytes() + WordAction(comment);
}

std::string ScreenCommand(uint8_t mode, const std::string& comment, int16_t popupX, int16_t popupY)
{
    return CommandHead().Bytes() + ScreenAction(mode, comment, popupX, popupY);
}

std::string BitCommand(const std::string& comment)
{
    return CommandHead().Bytes() + BitAction(comment);
}

std::string ButtonHead(const ButtonHeadBytes& b)
{
    ExpectedBytes head;
    head.U8(12).U8(7).U16(0).U16(0).U16(1).U32(0);
    head.I16(b.a0).I16(b.a2).I16(b.width).I16(b.height).U8(b.flags).U8(b.onByte).I16(b.value).U32(0);
    head.U8(b.device).U8(0).U8(255).U8(0).U32(b.address);
    head.U32(0).I16(b.v1).I16(b.v2).U8(b.listsFlag).U8(b.designKind);
    head.U8(static_cast<uint8_t>(b.firstList.size())).U8(static_cast<uint8_t>(b.secondList.size()));
    for (uint32_t item : b.firstList)
        head.U32(item);
    for (uint32_t item : b.secondList)
        head.U32(item);
    head.U8(b.colour1).U8(b.colour2).U16(0).U32(0).U8(0).U8(0).U8(0).U8(b.fontCode).U8(b.fontKind);
    head.U8(b.alignment).U8(b.style1).U8(b.style2).U8(0).U8(b.textFlags).U16(0).U8(b.textSource).U8(0);
    head.U16(0).I16(b.message1).I16(b.message2).U32(0);
    head.PaddedText(b.label1).PaddedText(b.label2).U32(0x12345678);
    if (b.condition.empty())
        return head.U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U16(0).Bytes();
    return head.Raw(b.condition).Bytes();
}

std::string Entry(uint8_t category, uint8_t kindCode, uint32_t offset, uint32_t bodyAt)
{
    ExpectedBytes bytes;
    bytes.U8(16).U8(category).I16(0).I16(10).I16(20).U32(offset);
    bytes.U8(48).U8(kindCode).I16(1).I16(10).I16(20).U32(offset + bodyAt);
    return bytes.Bytes();
}

std::string BaseScreenOfParts(const std::string& figures, const std::vector<StoredPart>& parts, int16_t number)
{
    const std::string table = OwnScreenTable(number);
    const auto [area, entries] = PartArea(parts, BaseScreenPartOffset(figures, table));
    return BaseScreen(figures, area, entries, table, number);
}

std::string LineFigure()
{
    return FigureHeader(2).I16(1).I16(2).I16(3).I16(4).Bytes();
}

std::string EllipseFigure()
{
    return FigureHeader(6).U8(4).U8(0).U16(0).U32(0).U32(0).U32(0).U32(0).Bytes();
}

std::string HexagonFigure()
{
    ExpectedBytes hexagon = FigureHeader(3);
    hexagon.U8(6).U8(0).U16(0);
    for (int16_t corner = 0; corner < 6; ++corner)
        hexagon.I16(corner).I16(static_cast<int16_t>(100 + corner));
    return hexagon.Bytes();
}

std::string PointListFigure(uint8_t kind)
{
    ExpectedBytes bytes = FigureHeader(kind == 1 ? 3 : 5);
    bytes.U8(kind).U8(0).I16(3);
    for (int16_t point = 0; point < 4; ++point)
        bytes.I16(point).I16(static_cast<int16_t>(50 + point));
    return bytes.Bytes();
}

std::string RectangleFigure()
{
    return FigureHeader(4).U8(1).U8(0).I16(4).I16(10).I16(20).I16(40).I16(60).Bytes();
}

std::string PaintFigure()
{
    return FigureHeader(7).I16(15).I16(25).Bytes();
}

std::string RoundFigure(uint8_t subKind)
{
    return FigureHeader(6).U8(subKind).U8(0).U16(0).U32(0).U32(0).I16(1).I16(2).I16(3).I16(4).Bytes();
}

std::string EveryFigureKind()
{
    return FigureGroup(2) + LineFigure() + TextFigure(0x22) + EllipseFigure() + HexagonFigure() + PointListFigure(1) +
           PointListFigure(2) + PaintFigure() + RoundFigure(5) + RoundFigure(3) + RectangleFigure();
}

int EveryFigureKindObjects()
{
    return 10;
}

std::vector<StoredPart> EveryPartKind(int16_t popupX, int16_t popupY, int32_t script)
{
    constexpr uint8_t kOperationParts = 2, kButtons = 7, kTimer = 58;
    const std::string head = ButtonHead({});
    const auto button = [&head](const std::string& action, uint8_t kindCode)
    { return StoredPart{head + action, kButtons, kindCode, static_cast<uint32_t>(head.size())}; };
    return {{PartGroup(1)},
            {Timer("Tick"), kOperationParts, kTimer},
            {Timer("Tock"), kOperationParts, kTimer},
            {ScreenCommand(50, "To2"), kOperationParts, 50},
            {ScreenCommand(70, "Popup", popupX, popupY), kOperationParts, 70},
            {ScreenCommand(71, "Here"), kOperationParts, 71},
            {BitCommand("Set"), kOperationParts, 51},
            {WordCommand("Put"), kOperationParts, 51},
            {CommandOf(PrintAction("Prn")), kOperationParts, 72},
            {CommandOf(ScriptAction("Run", script)), kOperationParts, 54},
            {Lamp("Lamp"), kOperationParts, 12},
            {PictureDisplay("Pics"), kOperationParts, 16},
            {PieChart("Pie"), kOperationParts, 20},
            {MessageSwitch("Msgs"), kOperationParts, 28},
            {MessageDisplay("Disp"), kOperationParts, 30},
            button(PrintAction("PrnB"), 72),
            button(WordAction("Word"), 51),
            button(ScreenAction(50, "Go2"), 50),
            button(ScreenAction(70, "GoPop", popupX, popupY), 70),
            button(ScreenAction(71, "GoHere"), 71),
            button(KeyAction(243, "Key"), 51),
            button(BitAction("Bit"), 51),
            {Meter("Gauge"), kOperationParts, 21},
            {TrendChart("Trend"), kOperationParts, 26},
            {SelectorSwitch("Sel"), kOperationParts, 25},
            {PotentioMeter("Pot"), kOperationParts, 23},
            {NumDisplay("Num"), kOperationParts, 18},
            {NumInput("In"), kOperationParts, 19},
            {ChrInput("Chr"), kOperationParts, 27},
            {Calendar("Cal"), kOperationParts, 17},
            {AlarmList("Alm"), kOperationParts, 29},
            {AlarmLog("Log"), kOperationParts, 31},
            {BarGraph("Bar"), kOperationParts, 14}};
}

int EveryPartKindObjects()
{
    return 32;
}

std::string Header(const HeaderBytes& h)
{
    ExpectedBytes bytes;
    bytes.U16(1400).U16(0).U8(h.versionSecond).U8(h.versionThird).U8(h.versionFirst).U8(0).U32(77).U32(0);
    bytes.U8(h.model).U8(4).U8(h.first).U8(h.second).U8(h.third).U8(0).U16(0);
    return bytes.Bytes();
}

std::string ProjectFile(const std::string& password, const HeaderBytes& header)
{
    ExpectedBytes bytes;
    bytes.Raw(Header(header)).Raw(std::string(1156 - 24, '\0'));
    auto field = [](const std::string& text, size_t width) { return text + std::string(width - text.size(), '\0'); };
    bytes.Raw(field("Line", 52)).Raw(field(password, 16)).Raw(field("first", 44)).Raw(field("second", 44)).U32(5);
    bytes.Raw(std::string(1400 - 1316, '\0'));
    return bytes.Bytes();
}

void PutAddress(std::string& bytes, size_t offset, uint8_t device, uint32_t number, uint8_t bit)
{
    Put<uint8_t>(bytes, offset, device);
    Put<uint8_t>(bytes, offset + 2, bit);
    Put<uint32_t>(bytes, offset + 4, number);
}

std::string ProjectOfTwoChannels(const HeaderBytes& header)
{
    std::string bytes = ProjectFile("key42", header);
    Put<int16_t>(bytes, 24, 7);        // general options: the first value
    Put<uint8_t>(bytes, 44, 4);        // serial port 2: 9600 baud,
    Put<uint8_t>(bytes, 46, 1);        // stop-bits code 1 (2 stop bits),
    Put<uint8_t>(bytes, 47, 2);        // parity code 2
    Put<uint8_t>(bytes, 52, 8);        // serial port 1: 115200 baud
    Put<uint32_t>(bytes, 68, 99);      // the value of address A
    PutAddress(bytes, 72, 1, 30);      // address A
    Put<uint16_t>(bytes, 108, 0xFFFE); // the fifteen system flags
    Put<uint32_t>(bytes, 180, 11);     // the three Ethernet values
    Put<uint32_t>(bytes, 184, 12);
    Put<uint32_t>(bytes, 188, 13);
    std::memcpy(&bytes[248], "STATION8", 8); // block 16: eight characters, no zero
    Put<uint8_t>(bytes, 276 + 1, 0);         // logging entry 0: a plain value at 12
    Put<uint8_t>(bytes, 276 + 12, 9);
    Put<uint8_t>(bytes, 320 + 0, 3); // logging entry 1: a code outside 0 and 1, and sampling method 5
    Put<uint8_t>(bytes, 320 + 1, 5);
    Put<uint8_t>(bytes, 1374, 4);    // block 28: the alarm mode code 4
    Put<uint8_t>(bytes, 1344, 2);    // two alarm channels
    Put<uint8_t>(bytes, 1345, 0x02); // address E in use
    PutAddress(bytes, 1356, 1, 40);  // address E
    for (int channel = 0; channel < 2; ++channel)
    {
        ExpectedBytes entry;
        entry.U16(channel == 0 ? 0xFFFE : 0xFFFF)
            .U16(channel == 0 ? 0x0001 : 0x0000)
            .U8(channel == 0 ? 1 : 5)
            .Raw(std::string(3, '\0'));
        entry.U8(1).U8(0).U8(255).U8(0).U32(50 + channel);
        bytes += entry.Bytes();
    }
    for (int k = 0; k < 32; ++k)
        bytes += ExpectedBytes().U16(static_cast<uint16_t>(k)).U16(static_cast<uint16_t>(1000 + k)).Bytes();
    return bytes;
}
} // namespace golden260
