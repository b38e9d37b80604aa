#include "Goldens240.h"

#include <algorithm>

namespace golden240
{
namespace
{
constexpr uint8_t kWordBit = 255;

// An address of no device: device 0, number 0.
ExpectedBytes& UnusedAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}
constexpr uint8_t kScreenKinds[] = {50, 70, 71};

// Replaces the part of the kind code in a round by its 2.40 bytes.
void Replace(std::vector<golden260::StoredPart>& parts, uint8_t kindCode, const std::string& bytes)
{
    auto part = std::find_if(parts.begin(), parts.end(),
                             [kindCode](const golden260::StoredPart& p) { return p.kindCode == kindCode; });
    if (part != parts.end())
        part->bytes = bytes;
}
} // namespace

ExpectedBytes& Address(ExpectedBytes& bytes, const StoredAddress& address)
{
    return bytes.TagRef(address.device, 0, kWordBit, address.number);
}

std::string ScreenAction(uint8_t mode, int16_t target, const std::string& comment, uint8_t flag,
                         const StoredAddress& address, int16_t popupX, int16_t popupY)
{
    if (mode == 50)
        return golden230::ScreenAction(mode, target, comment);
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes action;
    action.U8(static_cast<uint8_t>(8 + text.size())).U8(mode).U16(4).U32(1).Raw(text);
    if (mode == 70)
        action.I16(popupX).I16(popupY).I16(target).U8(flag).U8(0); // the flag at body byte 6
    else
        action.U8(0).U8(flag).I16(target); // the flag at body byte 1
    return Address(action, address).Bytes();
}

std::string PictureDisplay(const std::string& comment, uint8_t pictures, const StoredAddress (&pairs)[4])
{
    std::string bytes = golden230::PictureDisplay(comment, pictures);
    ExpectedBytes blocks;
    for (const StoredAddress& pair : pairs)
        Address(blocks, pair);
    bytes.insert(bytes.size() - 4u * pictures, blocks.Bytes());
    return bytes;
}

std::string PictureDisplay(const std::string& comment, uint8_t pictures)
{
    const StoredAddress none[4] = {};
    return PictureDisplay(comment, pictures, none);
}

std::string BarGraph(const std::string& comment)
{
    ExpectedBytes graph;
    graph.U8(12).U8(2).U16(0).U32(0).U32(0).U32(0).U32(0).U32(0); // the common header
    graph.U8(0).U8(14).I16(1).I32(0).U32(0).PaddedText(comment);  // head 12, the comment
    // the fixed block of 76 bytes: four values, then the bar count 1, direction code 2, data type code 11
    // and colour 5; the range values 1000, 0 and 100; the bar area; the limit bits (the second limit on),
    // the second limit 900 and the first unused
    graph.U32(0).U32(0).U32(0).U32(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(2).U8(11).U8(5);
    graph.I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0).I16(4).I16(4).I16(95).I16(45);
    graph.U8(0x02).U8(0).U16(0).I32(900).U32(0).U32(0).U32(0);
    UnusedAddress(graph).I16(0).U16(0);                                         // 8: the option bit address; 4
    graph.U8(16).U8(0).U8(0).U8(0).I16(60).I16(20).I16(0).U32(0).U8(0).U8(0); // table 16, no entries
    // the one bar: 4, its 8-byte address, 20 (colours 3 and 7, pattern 2, colours 5 and 3, pattern 2)
    UnusedAddress(graph.U8(32).U8(0).U8(0).U8(0)).U32(0);
    graph.U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    // the 28-byte scale block
    graph.U16(64).U8(0x1D).U8(10).U8(5).U8(3).U8(3).U8(0).I32(1000).U32(0).I32(0).U32(0).U8(3).U8(5).U8(1).U8(0);
    // the 24-byte caption block: its colour number 7 at offset 12, its font code 6 at offset 16
    graph.U16(36).U8(1).U8(0).U32(0).U32(0).U8(7).U8(248).U8(0).U8(1).U8(6).U8(0).U8(1).U8(1).U8(0).U8(1);
    graph.U8(1).U8(0);
    return graph.PaddedText("B").Bytes(); // the second padded text, the caption
}

std::string TrendChart(const std::string& comment, uint8_t pens, const StoredAddress& alarm)
{
    ExpectedBytes tail;
    tail.U8(0x03).U8(0).U16(0).I32(90).U32(0).I32(40).U32(0);
    Address(tail, alarm);
    for (const char* caption : {"Up", "Low"})
    {
        tail.U16(0).U8(0x10).U8(1).U8(1).U8(0).U8(3).U8(0).Raw(std::string(16, '\0')).U8(1).U8(0).U8(1).U8(0);
        tail.Raw(std::string(12, '\0')).U8(5).U8(248).U8(0).U8(1).U8(2).U8(0).U8(1).U8(1).U8(0).U8(1);
        tail.U16(0).PaddedText(caption);
    }
    return golden230::TrendChart(comment, pens) + tail.Bytes();
}

std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const golden230::ButtonHeadBytes& head,
                                                  int16_t popupX, int16_t popupY)
{
    std::vector<golden260::StoredPart> parts = golden230::EveryOperation(label, head, popupX, popupY);
    const std::string button = golden230::ButtonHead(head);
    for (golden260::StoredPart& part : parts)
        for (uint8_t mode : kScreenKinds)
            if (part.kindCode == mode)
            {
                const bool isButton = part.category == 7;
                const std::string action = ScreenAction(mode, isButton ? 7000 : 7, "Go", 0, {}, popupX, popupY);
                part.bytes = isButton ? button + action : golden230::CommandOf(label, action);
            }
    return parts;
}

std::vector<golden260::StoredPart> EveryDisplayAndInput()
{
    constexpr uint8_t kBarGraph = 14, kPictureDisplay = 16, kTrendChart = 26;
    std::vector<golden260::StoredPart> parts = golden230::EveryDisplayAndInput();
    Replace(parts, kBarGraph, BarGraph("Bar"));
    Replace(parts, kPictureDisplay, PictureDisplay("Pics", 2));
    Replace(parts, kTrendChart, TrendChart("Trend", 2));
    return parts;
}
} // namespace golden240
