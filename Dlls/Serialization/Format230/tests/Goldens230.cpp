#include "Goldens230.h"

#include "ExpectedBytes.h"

namespace golden230
{
namespace
{
constexpr uint32_t kHead = 48;

// The part area from the offset and its object table.
std::pair<std::string, std::string> PartArea(const std::vector<golden260::StoredPart>& parts, uint32_t offset)
{
    std::string area, entries;
    for (const golden260::StoredPart& part : parts)
    {
        if (part.category != 0)
            entries += golden260::Entry(part.category, part.kindCode, offset + static_cast<uint32_t>(area.size()),
                                        part.bodyAt);
        area += part.bytes;
    }
    return {area, entries};
}

// The header, title and figure area of a screen whose table (base screens) stands at tableAt.
std::string Screen(const ScreenBytes& screen, uint8_t colour, uint8_t popupBits, bool withTable)
{
    const uint32_t figure = kHead + 8; // the title "MAIN" padded
    const uint32_t figureEnd = figure + static_cast<uint32_t>(screen.figures.size()) + 4;
    const uint32_t table = withTable ? figureEnd : 0;
    const uint32_t part = withTable ? figureEnd + static_cast<uint32_t>(screen.screenTable.size()) + 4 : figureEnd;
    const auto [area, entries] = PartArea(screen.parts, part);
    const uint32_t index = part + static_cast<uint32_t>(area.size()) + 8;
    const uint32_t trailing = index + static_cast<uint32_t>(entries.size());
    ExpectedBytes bytes;
    bytes.U8(1).U8(colour).I16(screen.number).I16(320).I16(240).U8(0).U8(popupBits).I16(screen.modeWord);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(0).U32(0).U32(index).U32(0).U32(trailing);
    bytes.PaddedText("MAIN");
    std::string image = bytes.Bytes() + screen.figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes();
    if (withTable)
        image += screen.screenTable + ExpectedBytes().U32(0).Bytes();
    image += area + ExpectedBytes().U32(7).U32(9).Bytes() + entries;
    return image + ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(100).U32(screen.lastWord).Bytes();
}
} // namespace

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
} // namespace golden230
