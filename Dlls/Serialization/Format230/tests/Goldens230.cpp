#include "Goldens230.h"

#include <utility>

#include "ExpectedBytes.h"

namespace golden230
{
namespace
{
// The 24-byte common header of a part record: the lead block (category 2), 8 kept bytes and a kept word.
ExpectedBytes PartHead()
{
    ExpectedBytes head;
    head.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    return head;
}

// A stored device address of no device: device 0, bit 255 (a word), number 0.
ExpectedBytes& UnusedAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

// An object-table entry: block A (16, the category, record number 0, the object at (10, 20), the
// record's offset) and block B (48, the kind code, object number 1, (10, 20), the part head's offset).
std::string Entry(uint8_t category, uint8_t kindCode, uint32_t offset, uint32_t bodyAt)
{
    ExpectedBytes bytes;
    bytes.U8(16).U8(category).I16(0).I16(10).I16(20).U32(offset);
    bytes.U8(48).U8(kindCode).I16(1).I16(10).I16(20).U32(offset + bodyAt);
    return bytes.Bytes();
}

// The part area of the parts from the offset, and their object-table entries (a group marker has none).
std::pair<std::string, std::string> AreaAndEntries(const std::vector<golden260::StoredPart>& parts, uint32_t offset)
{
    std::string area, entries;
    for (const golden260::StoredPart& part : parts)
    {
        if (part.category != 0)
            entries += Entry(part.category, part.kindCode, offset, part.bodyAt);
        area += part.bytes;
        offset += static_cast<uint32_t>(part.bytes.size());
    }
    return {area, entries};
}

constexpr uint32_t kHead = 48;

// The header, title and figure area of a screen whose table (base screens) stands at tableAt.
std::string Screen(const ScreenBytes& screen, uint8_t colour, uint8_t popupBits, bool withTable)
{
    const uint32_t figure = kHead + static_cast<uint32_t>(ExpectedBytes().PaddedText(screen.title).Bytes().size());
    const uint32_t figureEnd = figure + static_cast<uint32_t>(screen.figures.size()) + 4;
    const uint32_t table = withTable ? figureEnd : 0;
    const uint32_t part = withTable ? figureEnd + static_cast<uint32_t>(screen.screenTable.size()) + 4 : figureEnd;
    const auto [area, entries] = AreaAndEntries(screen.parts, part);
    const uint32_t index = part + static_cast<uint32_t>(area.size()) + 8;
    const uint32_t trailing = index + static_cast<uint32_t>(entries.size());
    ExpectedBytes bytes;
    bytes.U8(1).U8(colour).I16(screen.number).I16(screen.width).I16(screen.height).U8(0).U8(popupBits);
    bytes.I16(screen.modeWord);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(0).U32(0).U32(index).U32(0).U32(trailing);
    bytes.PaddedText(screen.title);
    std::string image = bytes.Bytes() + screen.figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes();
    if (withTable)
        image += screen.screenTable + ExpectedBytes().U32(0).Bytes();
    image += area + ExpectedBytes().U32(7).U32(9).Bytes() + entries;
    return image + ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(100).U32(screen.lastWord).Bytes();
}
} // namespace

std::string Lamp(const std::string& comment)
{
    ExpectedBytes lamp;
    lamp.U8(12).U8(2).U16(0).U32(0).U32(0);
    UnusedAddress(lamp).U8(0).U8(0).U16(0);
    lamp.U8(8).U8(12).U16(1).U32(0).PaddedText(comment);
    lamp.U32(0).U32(0).U8(1).U8(0).U16(0).I16(30).I16(20).I16(0).I16(4).U8(1).U8(0).U8(1).U8(0);
    lamp.U32(0x03000201);
    lamp.U8(1).U8(2).U16(0).U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0).U32(0);
    return lamp.PaddedText("Off").PaddedText("On").Bytes();
}

std::string PictureDisplay(const std::string& comment, uint8_t pictures)
{
    ExpectedBytes display = PartHead();
    display.U8(0).U8(16).U16(1).I16(0).U16(0).PaddedText(comment).U8(pictures).U8(0).U8(0).U8(0);
    UnusedAddress(display).U8(0x30).U8(0).U16(0).U32(0).I16(50).I16(40);
    for (uint8_t picture = 0; picture < pictures; ++picture)
        display.U16(0).I16(static_cast<int16_t>(picture + 1));
    return display.Bytes();
}

std::string MessageSwitch(const std::string& comment, int16_t entries)
{
    ExpectedBytes messages = PartHead();
    messages.U8(0).U8(28).U16(1).U32(0).U32(0).PaddedText(comment).I16(entries).U8(0).U8(0);
    UnusedAddress(messages).U32(0).U32(0).U32(0);
    messages.U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
    messages.I16(70).I16(30).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    for (int16_t entry = 0; entry < entries; ++entry)
        messages.U8(1).U8(0).U8(1).U8(2).U8(0).U8(0).U16(0);
    for (int16_t entry = 0; entry < entries; ++entry)
        messages.PaddedText("M");
    return messages.Bytes();
}

std::string MessageDisplay(const std::string& comment, uint8_t sources, const std::vector<std::string>& texts)
{
    ExpectedBytes display = PartHead();
    display.U8(0).U8(30).U16(1).U32(0).U32(0).PaddedText(comment);
    display.U8(0).U8(static_cast<uint8_t>(texts.size())).U8(sources).U8(0).U32(0).U32(0).U32(0);
    display.U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(2).U8(2).U8(0).U8(0x11).U16(0);
    display.I16(70).I16(30).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
    for (uint8_t source = 0; source < sources; ++source)
        UnusedAddress(display).U8(1).U8(0).U16(0);
    for (const std::string& text : texts)
        display.PaddedText(text);
    display.U8(0).U8(1).U8(2).U8(0).U32(0).U32(0);
    return UnusedAddress(UnusedAddress(display)).Bytes();
}

std::string Meter(const std::string& comment)
{
    ExpectedBytes meter = PartHead();
    meter.U8(0).U8(21).U16(1).I16(0).U16(1).U8(0).Raw(comment);
    // the comment's zero and padding fill a multiple of 4 from the 9-byte object block's start
    meter.Raw(std::string(1 + 3 - (comment.size() + 1) % 4, '\0'));
    meter.U8(1).U8(1).U8(0).U8(0).I32(0).I32(100);
    UnusedAddress(meter).U32(0).I16(69).I16(69).U32(0);
    return meter.U32(0).I16(60).I16(50).I16(0).U32(0).U8(0).U8(0).Bytes();
}

std::string TrendChart(const std::string& comment, uint8_t pens)
{
    ExpectedBytes chart = PartHead();
    chart.U8(0).U8(26).U16(1).U16(0).U16(1).PaddedText(comment).U32(0).U32(0).U32(0).U32(0);
    UnusedAddress(chart.U8(0).U8(0).U8(0).U8(0).U8(0).U8(pens).U8(2).U8(0));
    chart.I16(40).I16(100).U32(0).U32(0).U32(100).U32(0).U32(0).U32(0).U16(0).U8(0).U8(0);
    for (int address = 0; address < 3; ++address)
        UnusedAddress(chart);
    for (uint8_t pen = 0; pen < pens; ++pen)
        chart.U8(1).U8(2).U8(1).U8(1);
    return chart.I16(60).I16(50).I16(0).U32(0).U8(0).U8(0).Bytes();
}

std::string Calendar(const std::string& comment)
{
    const std::string texts = comment + '\0' + "HM" + '\0';
    ExpectedBytes calendar = PartHead();
    calendar.U8(0).U8(17).U16(1).U32(0).U8(0).U8(2).Raw(texts + std::string(3 - (texts.size() + 1) % 4, '\0'));
    calendar.U8(0).U8(2).U8(0).U8(0).I16(0).I16(0).U8(1).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11);
    calendar.U16(0).U8(0).Raw(std::string(7, '\0'));
    return UnusedAddress(calendar).I16(60).I16(20).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0).Bytes();
}

std::string NumDisplay(const std::string& comment)
{
    ExpectedBytes display = PartHead();
    display.U8(0).U8(18).I16(1).I32(0).U8(0).U8(0).U16(0).PaddedText(comment); // head 12: data type byte 0
    for (int address = 0; address < 3; ++address) // the main address, two carried blocks
        UnusedAddress(display);
    // settings 24: data format code 1, flags, value, a copied byte; colour 1; font bytes, font code and
    // the two passed bytes; limit flags 3 (both limits used, as values)
    display.U8(1).U8(0).U8(0).U8(4).I16(0).I16(0).U8(1).U8(2).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1);
    display.U8(0).U8(0x11).U16(0).U8(0x03).U8(0).U16(0);
    display.I32(100).U32(0).I32(0).U32(0); // the second limit, then the first
    UnusedAddress(display).I16(50).I16(20).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0); // design table, no entries
    return UnusedAddress(display).U8(1).U8(2).U16(0).Bytes(); // the third address, the two colour codes
}

std::string NumInput(const std::string& comment)
{
    ExpectedBytes input = PartHead();
    input.U8(0).U8(19).I16(1).I32(0).PaddedText(comment).Raw(std::string(16, '\0')); // head 8, settings 16
    // settings 24: 50 by 20, digits 0, value code 4, data format code 1, flags 0, colours 1, 2 and 3, data
    // type byte 0, the flag bytes 0 and 2, the word 3001
    input.U32(0).U32(0).I16(50).I16(20).U8(0).U8(4).U8(1).U8(0).U8(1).U8(2).U8(0).U8(3).U8(0).U8(2).I16(3001);
    input.I16(0).I16(0); // block 4
    input.U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11).U16(0); // block 16: the font
    UnusedAddress(UnusedAddress(input));                           // the main and second addresses
    input.I16(0).I16(0).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0);      // design table, no entries
    input.U8(0).U8(0).U8(0).U8(0x03).I32(100).U32(0).I32(0).U32(0); // limits 4, second and first limit
    return input.U16(12).U16(0).Raw(NoLabel()).Bytes();
}

std::string ChrInput(const std::string& comment)
{
    ExpectedBytes input = PartHead();
    input.U8(0).U8(27).I16(1).I32(0).PaddedText(comment).Raw(std::string(16, '\0')); // head 8, settings 16
    // settings 20: 80 by 20, 16 characters, a copied 8, colours 1 and 2, data type 1, flag byte 2, 1000
    input.U32(0).U32(0).I16(80).I16(20).U8(16).U8(8).U8(1).U8(2).U8(1).U8(2).U16(1000);
    input.I16(0).I16(0); // block 4
    input.U32(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U8(0x11).U16(0); // block 16: the font
    UnusedAddress(input).U8(3).U8(0).U8(0).U8(2);              // the main address, block 4b
    input.I16(0).I16(0).I16(0).U16(0).U8(1).U8(1).U8(0).U8(0); // design table, no entries
    UnusedAddress(input.U32(0));                               // flags 4, the second address
    return input.U16(12).U16(0).Raw(NoLabel()).Bytes();
}

std::string SelectorSwitch(const SelectorSwitchBytes& selector)
{
    const bool multi = selector.mode != 1, single = selector.mode == 1 || selector.mode == 0 ||
                                                    (selector.mode >= 3 && selector.mode <= 6);
    ExpectedBytes bytes = PartHead();
    bytes.U8(0).U8(25).I16(1).I32(0).U16(0).U16(0).PaddedText(selector.comment); // head 12
    bytes.U8(selector.mode).U8(0).U8(0).U8(0);                                      // the mode block
    bytes.U32(0).I16(40).I16(30).I16(0).U32(0).U8(1).U8(0).U32(0);                 // table 16, one entry
    for (bool used : {multi, single})
        if (used) // a position design block: 32 bytes, its counts at 30 and 31 (none), then 24 bytes
            bytes.U32(0).I16(0).I16(0).I16(39).I16(29).Raw(std::string(18, '\0')).U8(0).U8(0)
                .Raw(std::string(24, '\0'));
    const char* texts[3] = {"L", "M", "R"};
    for (uint8_t position = 0; position < 3; ++position) // 16 bytes: colour code position + 1, the font
        bytes.U16(0).U16(0).U8(static_cast<uint8_t>(position + 1)).U8(0).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0)
            .U32(0).PaddedText(texts[position]);
    const int entries = selector.mode > 2 ? 3 : 2;
    for (int entry = 0; entry < entries; ++entry)
    {
        bytes.U8(0).U8(entry == selector.marked ? 1 : 0).U16(0);
        if (entry < static_cast<int>(selector.addresses.size()))
            bytes.Raw(selector.addresses[entry]);
        else
            UnusedAddress(bytes);
    }
    bytes.U16(0).U16(0).I16(40).I16(30).U8(4).U8(0).U8(0).U8(0); // 12: colour code 4 at byte 8
    return bytes.U32(0).Raw(NoLabel()).Bytes();
}

uint32_t SelectorSwitchSize(const SelectorSwitchBytes& selector)
{
    const bool multi = selector.mode != 1, single = selector.mode == 1 || selector.mode == 0 ||
                                                    (selector.mode >= 3 && selector.mode <= 6);
    const size_t comment = selector.comment.size() - selector.comment.size() % 4 + 4;
    return static_cast<uint32_t>(24 + 12 + comment + 4 + 16 + 4 + 56 * ((multi ? 1 : 0) + (single ? 1 : 0)) +
                                 3 * (16 + 4) + 12 * (selector.mode > 2 ? 3 : 2) + 12 + 4 + 12);
}

std::string AlarmList(const std::string& comment)
{
    ExpectedBytes list = PartHead();
    list.U8(0).U8(29).I16(1).I32(0).PaddedText(comment).Raw(std::string(16, '\0')); // head 8, comment, 16
    // 36: line height 16, colour codes 1 and 2, the entry count C = 1 at byte 8, colour code 3
    list.U32(0).I16(0).I16(16).U8(1).U8(0).U8(1).U8(2).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0);
    list.U8(3).U8(1).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0).U16(0).U8(0);
    UnusedAddress(list).U16(1).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0); // 8, then 8 of the display mode 1
    UnusedAddress(list.U16(0xFFFF).U16(0).U32(0));                   // the entry: its mask words, its address
    list.I16(100).I16(60).I16(0).U32(0).U8(0).U8(0);                  // table 12: 100 by 60, no entries
    list.U8(0).U8(1).U8(0).U8(0).I16(0).I16(0);                       // 8
    for (uint16_t word = 0; word < 16; ++word)                        // the entry's 32 bytes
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
        log.U16(12).U8(column).U8(1).U8(values[column - 1]).U8(modes[column - 1]).U16(0);
        log.PaddedText("T" + std::to_string(column));
    }
    return log.I16(200).I16(120).I16(0).U32(0).U8(0).U8(0).Bytes();
}

std::string BarGraph(const std::string& comment, uint8_t bars)
{
    ExpectedBytes graph = PartHead();
    graph.U8(0).U8(14).U16(1).U32(0).U8(5).U8(0).U16(0).PaddedText(comment);
    graph.U8(bars).U8(2).U8(11).U8(0).I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0);
    graph.U8(0x02).U8(0).U16(0).I32(900).U32(0).U32(0).U32(0); // the second limit on, 900
    UnusedAddress(graph).I16(0).U16(0);
    graph.U8(16).U8(0).U8(0).U8(0).I16(60).I16(20).I16(0).U32(0).U8(0).U8(0);
    for (uint8_t bar = 0; bar < bars; ++bar)
    {
        UnusedAddress(graph.U8(32).U8(0).U8(0).U8(0)).U32(0);
        graph.U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    }
    return graph.Bytes();
}

std::string LinkedScreen(int16_t number, int16_t x, int16_t y)
{
    return ExpectedBytes().I16(number).U16(0).I16(x).I16(y).Bytes();
}

std::string BaseScreen(const ScreenBytes& screen)
{
    return Screen(screen, 5, 0, true);
}

std::string PopupScreen(const ScreenBytes& screen)
{
    return Screen(screen, 9, screen.popupBits, false);
}

std::string LibraryScreen(const ScreenBytes& screen, const std::vector<LibraryPicture>& pictures)
{
    constexpr uint32_t kBlockAfterTitle = 8;
    const uint32_t figure =
        kHead + static_cast<uint32_t>(ExpectedBytes().PaddedText(screen.title).Bytes().size()) + kBlockAfterTitle;
    const uint32_t table = figure + static_cast<uint32_t>(screen.figures.size()) + 4;
    const uint32_t part = table + static_cast<uint32_t>(screen.screenTable.size()) + 4;
    const auto [area, entries] = AreaAndEntries(screen.parts, part);
    const uint32_t index = part + static_cast<uint32_t>(area.size()) + 12;
    const uint32_t pictureList = index + static_cast<uint32_t>(entries.size());
    ExpectedBytes bytes;
    bytes.U8(1).U8(6).I16(screen.number).I16(screen.width).I16(screen.height).U8(0).U8(0).I16(screen.modeWord);
    bytes.U32(figure).U32(table).U8(0x30).U8(0).U8(2).U8(0).U32(part).U32(0).U32(0).U32(index).U32(0);
    bytes.U32(pictureList).PaddedText(screen.title).U32(pictureList).U32(0x1234);
    std::string image = bytes.Bytes() + screen.figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes();
    image += screen.screenTable + ExpectedBytes().U32(0).Bytes();
    image += area + ExpectedBytes().U32(7).U32(9).U32(11).Bytes() + entries;
    ExpectedBytes list;
    for (const LibraryPicture& picture : pictures)
        list.I16(picture.number).I16(1).I16(2).I16(3).PaddedText(picture.name);
    return image + list.U32(0).Bytes();
}

ExpectedBytes FigureBlock(uint8_t figureCode)
{
    ExpectedBytes bytes;
    bytes.U8(2).U8(figureCode).U8(3).U8(5).I16(10).I16(20).I16(30).I16(40);
    return bytes.U8(0x11).U8(0x22).U8(0x01).U8(0x01).U8(4).U8(6).U8(0).U8(8);
}

std::string LineFigure()
{
    return FigureBlock(2).I16(1).I16(2).I16(3).I16(4).Bytes();
}

std::string FixedPolygon(uint8_t corners)
{
    ExpectedBytes bytes = FigureBlock(3);
    bytes.U8(corners).U8(0).U16(0);
    for (int16_t i = 0; i < corners; ++i)
        bytes.I16(i).I16(static_cast<int16_t>(100 + i));
    return bytes.Bytes();
}

std::string RoundFigure(uint8_t shape)
{
    ExpectedBytes bytes = FigureBlock(6);
    bytes.U8(shape).U8(7).U16(0).U32(0).U32(0).I16(1).I16(2).I16(3).I16(4);
    return bytes.Bytes();
}

std::string PaintFigure()
{
    return FigureBlock(7).I16(15).I16(25).Bytes();
}

std::string PointListFigure(uint8_t kind)
{
    ExpectedBytes bytes = FigureBlock(kind == 1 ? 3 : 5);
    return bytes.U8(kind).U8(0).I16(2).I16(50).I16(51).I16(60).I16(61).I16(70).I16(71).Bytes();
}

std::string RectangleFigure()
{
    return FigureBlock(4).U8(1).U8(0).I16(6).I16(10).I16(20).I16(40).I16(60).Bytes();
}

std::string PictureFigure()
{
    return ExpectedBytes().U8(1).U8(0x80).I16(5).I16(10).I16(20).I16(30).I16(40).Bytes();
}

std::string TextFigure(const std::string& text, uint8_t fontKind)
{
    ExpectedBytes bytes;
    bytes.U8(3).U8(0).U16(0).I16(5).I16(6).I16(10).I16(4).I16(7).I16(8);
    bytes.U8(1).U8(2).U8(3).U8(1).U8(fontKind).U8(1).U8(5).U8(8).U8(0).U8(0x22).U16(0);
    bytes.U8(1).U8(0).I16(12);
    return bytes.PaddedText(text).Bytes();
}

std::string PassiveFigure()
{
    return ExpectedBytes().U8(4).U8(0).U16(0).U32(0).U32(0).U16(2).U16(0).Bytes();
}

std::string AddressLabel(uint8_t mode, uint8_t format)
{
    return ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(100).U8(mode).U8(0x5A).U8(format).U8(0).Bytes();
}

std::string TextLabel(uint8_t format)
{
    ExpectedBytes label;
    label.U32(4).U32(0).U8(2).U8(0x5A).U8(format).U8(0).Raw("ABCD").U16(5).U16(0);
    return label.Raw(std::string("D1\0" "00", 5)).Bytes();
}

std::string NoLabel()
{
    return ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).U8(3).U8(0).U8(0).U8(0).Bytes();
}

std::string CommandOf(const std::string& label, const std::string& body)
{
    return ExpectedBytes().U8(12).U8(2).U16(0).U32(0).U32(0).Raw(label).Raw(body).Bytes();
}

std::string ButtonHead(const ButtonHeadBytes& b)
{
    ExpectedBytes head;
    head.U8(12).U8(7).U16(0).U16(0).U16(1).U32(0);
    head.I16(b.a0).I16(b.a2).I16(b.width).I16(b.height).U8(b.mode).U8(b.flag).I16(b.value).U32(0);
    head.U8(b.device).U8(0).U8(255).U8(0).U32(b.address);
    head.U32(0).I16(b.v1).I16(b.v2).U8(b.stateByte).U8(b.displayKind);
    head.U8(static_cast<uint8_t>(b.firstList.size())).U8(static_cast<uint8_t>(b.secondList.size()));
    for (uint32_t item : b.firstList)
        head.U32(item);
    for (uint32_t item : b.secondList)
        head.U32(item);
    head.U8(b.colour1).U8(b.colour2).U8(0).U8(0).U32(0).U8(0).U8(0).U8(0);
    head.U8(b.fontNumber).U8(b.fontKind).U8(b.fontCode).U8(b.size1).U8(b.size2).U32(0xEEEEEEEE).U32(0xEEEEEEEE);
    head.PaddedText(b.text1).PaddedText(b.text2).U32(0x12345678);
    return head.Raw(b.label).Bytes();
}

std::string ScreenAction(uint8_t mode, int16_t target, const std::string& comment, int16_t popupX, int16_t popupY)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes action;
    action.U8(static_cast<uint8_t>(8 + text.size())).U8(mode).U16(4).U32(1).Raw(text);
    if (mode == 50)
        return action.I16(target).U16(0).Bytes();
    if (mode == 70)
        return action.I16(popupX).I16(popupY).I16(target).U16(0).Bytes();
    return action.I16(0).I16(target).Bytes();
}

std::string TextSet(const std::vector<StoredText>& texts)
{
    ExpectedBytes head, data;
    head.I32(static_cast<int32_t>(8 * (texts.size() + 1) + 4)).U32(0).U32(0);
    data.U32(0);
    for (const StoredText& text : texts)
    {
        head.I16(text.number).U8(text.attribute).U8(text.font).U32(static_cast<uint32_t>(data.Bytes().size()));
        data.Raw(text.text);
    }
    return head.Bytes() + data.Bytes();
}
std::string EveryFigure(const std::string& text, uint8_t textFontKind)
{
    return LineFigure() + FixedPolygon(3) + FixedPolygon(4) + FixedPolygon(5) + FixedPolygon(6) + FixedPolygon(8) +
           RoundFigure(4) + RoundFigure(5) + RoundFigure(3) + PaintFigure() + PointListFigure(1) +
           PointListFigure(2) + RectangleFigure() + PassiveFigure() + PictureFigure() + TextFigure(text, textFontKind);
}

namespace
{
// The 8-byte part head of an operation (byte L the offset past the comment, object number 1, head flag 0)
// and the padded comment.
ExpectedBytes OperationHead(uint8_t kindCode, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes head;
    head.U8(static_cast<uint8_t>(8 + text.size())).U8(kindCode).I16(1).I32(0).Raw(text);
    return head;
}

// The timer's tail: its two settings 5 and 250 as the 16-bit values at bytes 0 and 4 of the first 8
// bytes, then 8 bytes the conversion does not use.
std::string TimerBody(const std::string& comment)
{
    ExpectedBytes timer = OperationHead(58, comment);
    timer.U16(5).U16(0).U16(250).U16(0);
    return UnusedAddress(timer).Bytes();
}

// A bit operation: the 12-byte block (byte 0 flags 0x30: bit 4 a bit operation, bit 5 for the action
// mapping; the action value 1 at bytes 4 to 7), the second address unused, 4 bytes.
std::string BitBody(const std::string& comment)
{
    ExpectedBytes bit = OperationHead(51, comment);
    bit.U8(0x30).U8(0).U8(0).U8(0).I32(1).U32(0);
    return UnusedAddress(bit).U32(0).Bytes();
}

// A key button: the 12-byte block (byte 2 1, the key code at bytes 4 to 7), the second address, 4 bytes.
std::string KeyBody(int32_t keyCode, const std::string& comment)
{
    ExpectedBytes key = OperationHead(51, comment);
    key.U8(0).U8(0).U8(1).U8(0).I32(keyCode).I32(3);
    return UnusedAddress(key).U8(0).U8(6).U16(0).Bytes();
}

// A print operation: the settings block, print mode 128, the first switch 1, the second 0.
std::string PrintBody(const std::string& comment)
{
    return OperationHead(72, comment).U8(128).U8(1).U16(0).U8(0).U8(0).U16(0).Bytes();
}
} // namespace

// A word operation of kind code 51: the operation block (data format code 1 in bits 0 to 3, the constant
// 42 at bytes 4 to 7), the target address unused, 4 bytes.
std::string WordBody(const std::string& comment)
{
    ExpectedBytes word = OperationHead(51, comment);
    word.U8(0xC1).U8(0).U8(0).U8(0).U32(42).U32(0);
    return UnusedAddress(word).U8(1).U8(0).U16(0).Bytes();
}

std::string PartGroup(int16_t members)
{
    // a lead block of length byte 0, category 100 ('d'), the count of the records that form the group
    return ExpectedBytes().U8(0).U8(100).I16(members).I16(0).I16(0).I32(0).Bytes();
}

std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const ButtonHeadBytes& head,
                                                  int16_t popupX, int16_t popupY)
{
    const auto commandAt = static_cast<uint32_t>(12 + label.size());
    std::vector<golden260::StoredPart> parts = {
        {CommandOf(label, TimerBody("Tick")), 2, 58, commandAt}};
    for (uint8_t mode : {uint8_t(50), uint8_t(70), uint8_t(71)})
        parts.push_back({CommandOf(label, ScreenAction(mode, 7, "Go", popupX, popupY)), 2, mode, commandAt});
    parts.push_back({CommandOf(label, BitBody("Set")), 2, 51, commandAt});
    parts.push_back({CommandOf(label, WordBody("Put")), 2, 51, commandAt});
    parts.push_back({CommandOf(label, PrintBody("Prn")), 2, 72, commandAt});
    const std::string button = ButtonHead(head);
    const auto buttonAt = static_cast<uint32_t>(button.size());
    for (uint8_t mode : {uint8_t(50), uint8_t(70), uint8_t(71)})
        parts.push_back({button + ScreenAction(mode, 7000, "Go", popupX, popupY), 7, mode, buttonAt});
    parts.push_back({button + KeyBody(243, "Key"), 7, 51, buttonAt});
    parts.push_back({button + BitBody("Bit"), 7, 51, buttonAt});
    parts.push_back({button + WordBody("Word"), 7, 51, buttonAt});
    parts.push_back({button + PrintBody("Prn"), 7, 72, buttonAt});
    return parts;
}

std::vector<golden260::StoredPart> EveryDisplayAndInput()
{
    return {{Lamp("Lamp"), 2, 12},
            {BarGraph("Bar", 3), 2, 14},
            {PictureDisplay("Pics", 2), 2, 16},
            {Calendar("Cal"), 2, 17},
            {NumDisplay("Num"), 2, 18},
            {NumInput("In"), 2, 19},
            {Meter("abc"), 2, 21},
            {SelectorSwitch({"Sel", 4}), 2, 25},
            {TrendChart("Trend", 2), 2, 26},
            {ChrInput("Chr"), 2, 27},
            {MessageSwitch("Msgs", 2), 2, 28},
            {AlarmList("Alm"), 2, 29},
            {MessageDisplay("Disp", 1, {"v", "t"}), 2, 30},
            {AlarmLog("Log"), 2, 31}};
}
} // namespace golden230
