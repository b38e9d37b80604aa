#include "Goldens240.h"

#include <algorithm>

namespace golden240
{
namespace
{
constexpr uint8_t kWordBit = 255;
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
                         const StoredAddress& address)
{
    if (mode == 50)
        return golden230::ScreenAction(mode, target, comment);
    const std::string text = ExpectedBytes().PaddedText(comment).Bytes();
    ExpectedBytes action;
    action.U8(static_cast<uint8_t>(8 + text.size())).U8(mode).U16(4).U32(1).Raw(text);
    if (mode == 70)
        action.I16(5).I16(6).I16(target).U8(flag).U8(0); // the flag at body byte 6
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
    std::string bytes = golden260::BarGraph(comment);
    const size_t caption = bytes.size() - 4; // the padded one-letter caption
    bytes.erase(caption - 4, 4);             // the later formats' last four bytes of the caption block
    return bytes;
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

std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const golden230::ButtonHeadBytes& head)
{
    std::vector<golden260::StoredPart> parts = golden230::EveryOperation(label, head);
    const std::string button = golden230::ButtonHead(head);
    for (golden260::StoredPart& part : parts)
        for (uint8_t mode : kScreenKinds)
            if (part.kindCode == mode)
            {
                const bool isButton = part.category == 7;
                const std::string action = ScreenAction(mode, isButton ? 7000 : 7, "Go");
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
