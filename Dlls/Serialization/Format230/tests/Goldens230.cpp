#include "Goldens230.h"

#include "ExpectedBytes.h"

namespace golden230
{
using golden260::PartArea;
using golden260::PartHead;
using golden260::UnusedAddress;

namespace
{
constexpr uint32_t kHead = 48;

// The header, title and figure area of a screen whose table (base screens) stands at tableAt.
std::string Screen(const ScreenBytes& screen, uint8_t colour, uint8_t popupBits, bool withTable)
{
    const uint32_t figure = kHead + static_cast<uint32_t>(ExpectedBytes().PaddedText(screen.title).Bytes().size());
    const uint32_t figureEnd = figure + static_cast<uint32_t>(screen.figures.size()) + 4;
    const uint32_t table = withTable ? figureEnd : 0;
    const uint32_t part = withTable ? figureEnd + static_cast<uint32_t>(screen.screenTable.size()) + 4 : figureEnd;
    const auto [area, entries] = PartArea(screen.parts, part);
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

std::string AlarmList(const std::string& comment)
{
    std::string list = golden260::AlarmList(comment);
    // part header, part head, comment, display block, list block, address, then the option block's byte 6
    list[24 + 8 + ExpectedBytes().PaddedText(comment).Bytes().size() + 16 + 36 + 8 + 6] = 0;
    return list;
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
    const auto [area, entries] = PartArea(screen.parts, part);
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

std::string ScreenAction(uint8_t mode, int16_t target, const std::string& comment)
{
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes action;
    action.U8(static_cast<uint8_t>(8 + text.size())).U8(mode).U16(4).U32(1).Raw(text);
    if (mode == 50)
        return action.I16(target).U16(0).Bytes();
    if (mode == 70)
        return action.I16(5).I16(6).I16(target).U16(0).Bytes();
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

std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const ButtonHeadBytes& head)
{
    const auto commandAt = static_cast<uint32_t>(12 + label.size());
    std::vector<golden260::StoredPart> parts = {
        {CommandOf(label, golden260::Timer("Tick").substr(24)), 2, 58, commandAt}};
    for (uint8_t mode : {uint8_t(50), uint8_t(70), uint8_t(71)})
        parts.push_back({CommandOf(label, ScreenAction(mode, 7, "Go")), 2, mode, commandAt});
    parts.push_back({CommandOf(label, golden260::BitAction("Set")), 2, 51, commandAt});
    parts.push_back({CommandOf(label, golden260::WordAction("Put")), 2, 51, commandAt});
    parts.push_back({CommandOf(label, golden260::PrintAction("Prn")), 2, 72, commandAt});
    const std::string button = ButtonHead(head);
    const auto buttonAt = static_cast<uint32_t>(button.size());
    for (uint8_t mode : {uint8_t(50), uint8_t(70), uint8_t(71)})
        parts.push_back({button + ScreenAction(mode, 7000, "Go"), 7, mode, buttonAt});
    parts.push_back({button + golden260::KeyAction(243, "Key"), 7, 51, buttonAt});
    parts.push_back({button + golden260::BitAction("Bit"), 7, 51, buttonAt});
    parts.push_back({button + golden260::WordAction("Word"), 7, 51, buttonAt});
    parts.push_back({button + golden260::PrintAction("Prn"), 7, 72, buttonAt});
    return parts;
}

std::vector<golden260::StoredPart> EveryDisplayAndInput()
{
    return {{Lamp("Lamp"), 2, 12},
            {BarGraph("Bar", 3), 2, 14},
            {PictureDisplay("Pics", 2), 2, 16},
            {Calendar("Cal"), 2, 17},
            {golden260::NumDisplay("Num"), 2, 18},
            {golden260::NumInput("In"), 2, 19},
            {Meter("abc"), 2, 21},
            {golden260::SelectorSwitch("Sel", 1), 2, 25},
            {TrendChart("Trend", 2), 2, 26},
            {golden260::ChrInput("Chr"), 2, 27},
            {MessageSwitch("Msgs", 2), 2, 28},
            {AlarmList("Alm"), 2, 29},
            {MessageDisplay("Disp", 1, {"v", "t"}), 2, 30},
            {AlarmLog("Log"), 2, 31}};
}
} // namespace golden230
