#include "Screens410Goldens.h"

#include "ExpectedBytes.h"

namespace golden410
{
namespace
{
constexpr uint32_t kFigureEnd = 0xFFFFFFFF;

// The areas every kind stores after the part area: the script use list of no script, the separator,
// the part index of no entry and its mark.
void ScriptsSeparatorAndIndex(ExpectedBytes& bytes)
{
    bytes.U32(0xFFFFFFFF);
    bytes.U16(0).U16(0xFFFF);
    bytes.U32(0);
}

// The script numbers in 16-bit halves, an odd count padded, and the end mark.
std::string ScriptUses(const std::vector<int16_t>& numbers)
{
    ExpectedBytes scripts;
    for (int16_t script : numbers)
        scripts.I16(script);
    if (numbers.size() % 2 != 0)
        scripts.U16(0xFFFF);
    scripts.U32(0xFFFFFFFF);
    return scripts.Bytes();
}
} // namespace

std::string FigureGroup(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t members)
{
    return ExpectedBytes().U8(4).U8(0).U8(0).U8(0).I16(x).I16(y).I16(width).I16(height).U16(members).U16(0).Bytes();
}

std::string PartGroup(int16_t members, const std::string& name)
{
    return ExpectedBytes().U8(0).U8(100).I16(members).U32(0).U32(0).PaddedText(name).Bytes();
}

std::string BaseScreen(const std::string& figureArea, const std::string& partArea, int16_t number)
{
    const uint32_t figure = 56 + 8;
    const uint32_t table = figure + static_cast<uint32_t>(figureArea.size()) + 4, part = table + 8 + 4;
    const uint32_t script = part + static_cast<uint32_t>(partArea.size()), separator = script + 4;
    const uint32_t index = separator + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(separator).U32(index).U32(0).U32(tags);
    bytes.U32(0).U8(0x03).U8(0).U8(0).U8(0);
    bytes.PaddedText("MAIN");
    bytes.Raw(figureArea).U32(kFigureEnd);
    bytes.I16(number).U16(0).I16(0).I16(0).U32(0); // the screen's own placement entry and the mark
    bytes.Raw(partArea);
    ScriptsSeparatorAndIndex(bytes);
    bytes.U32(0); // no used tag references, the end mark
    return bytes.Bytes();
}

std::string BaseScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts, int16_t number,
                              const PartGrid& grid)
{
    const uint32_t figure = 56 + 8;
    const uint32_t table = figure + static_cast<uint32_t>(figureArea.size()) + 4, part = table + 8 + 4;
    const LaidOutParts laid = LayOutParts(parts, part, grid);
    const std::string scripts = ScriptUses(laid.scripts);
    const uint32_t script = part + static_cast<uint32_t>(laid.area.size());
    const uint32_t separator = script + static_cast<uint32_t>(scripts.size());
    const uint32_t index = separator + 4, tags = index + static_cast<uint32_t>(laid.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(separator).U32(index).U32(0).U32(tags);
    bytes.U32(0).U8(0x03).U8(0).U8(0).U8(0);
    bytes.PaddedText("MAIN");
    bytes.Raw(figureArea).U32(kFigureEnd);
    bytes.I16(number).U16(0).I16(0).I16(0).U32(0);
    bytes.Raw(laid.area).Raw(scripts);
    bytes.U16(0).U16(0xFFFF);        // the separator
    bytes.Raw(laid.entries).U32(0); // the part index and its mark
    bytes.U32(0);                    // the used tag references are listed again by a save: none here
    return bytes.Bytes();
}

std::string PopupScreen(uint8_t flags, int16_t number)
{
    return PopupScreenOfParts(std::string(), {}, flags, number);
}

// A popup keeps no placement table: its parts follow the figures' end mark.
std::string PopupScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts, uint8_t flags,
                               int16_t number)
{
    const uint32_t figure = 56 + 4, part = figure + static_cast<uint32_t>(figureArea.size()) + 4;
    const LaidOutParts laid = LayOutParts(parts, part);
    const std::string scripts = ScriptUses(laid.scripts);
    const uint32_t script = part + static_cast<uint32_t>(laid.area.size());
    const uint32_t separator = script + static_cast<uint32_t>(scripts.size());
    const uint32_t index = separator + 4, tags = index + static_cast<uint32_t>(laid.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(number).I16(200).I16(100).U8(0).U8(flags).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(separator).U32(index).U32(0).U32(tags);
    bytes.U8(4).U8(0).I16(0).U32(0);
    bytes.PaddedText("AB");
    bytes.Raw(figureArea).U32(kFigureEnd);
    bytes.Raw(laid.area).Raw(scripts);
    bytes.U16(0).U16(0xFFFF);        // the separator
    bytes.Raw(laid.entries).U32(0); // the part index and its mark
    bytes.U32(0);                    // no used tag references, the end mark
    return bytes.Bytes();
}

std::string LibraryScreen()
{
    return LibraryScreenOf({});
}

std::string LibraryScreenOf(const LibraryContents& contents)
{
    const uint32_t figure = 52 + 8 + 12;
    const uint32_t table = figure + static_cast<uint32_t>(contents.figureArea.size()) + 4;
    const uint32_t part = table + 8 * static_cast<uint32_t>(contents.placements.size()) + 4;
    const LaidOutParts laid = LayOutParts(contents.parts, part);
    const std::string scripts = ScriptUses(laid.scripts);
    const uint32_t script = part + static_cast<uint32_t>(laid.area.size());
    const uint32_t separator = script + static_cast<uint32_t>(scripts.size()), index = separator + 4;
    const uint32_t mark = index + static_cast<uint32_t>(laid.entries.size()) + 4, pictures = mark + 4;
    ExpectedBytes pictureList;
    for (const LibraryPicture& picture : contents.pictures)
        pictureList.U16(picture.number).U16(0).U16(0).U16(0).PaddedText(picture.fileName);
    const uint32_t afterPictures = pictures + static_cast<uint32_t>(pictureList.Bytes().size()) + 4;
    const uint32_t groups = afterPictures + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U16(0).I16(1);
    bytes.U32(figure).U32(table).U8(contents.minorVersion).U8(0x00).U8(0x04).U8(0);
    bytes.U32(part).U32(script).U32(separator).U32(index).U16(0xFFFF).U16(0).U32(mark).U32(0);
    bytes.PaddedText("LIB1");
    bytes.U32(pictures).U32(afterPictures).U32(groups);
    bytes.Raw(contents.figureArea).U32(kFigureEnd);
    for (const LibraryPlacement& placement : contents.placements)
        bytes.I16(placement.number).U16(0).I16(placement.x).I16(placement.y);
    bytes.U32(0); // the placements' mark
    bytes.Raw(laid.area).Raw(scripts);
    bytes.U16(0).U16(0xFFFF);        // the separator
    bytes.Raw(laid.entries).U32(0); // the part index and its mark
    bytes.U32(0);                    // the word where a base screen keeps its used tag references
    bytes.Raw(pictureList.Bytes()).U32(0);
    bytes.U32(0);
    bytes.U32(static_cast<uint32_t>(contents.groups.size()));
    for (const LibraryGroup& group : contents.groups)
    {
        std::string name = group.name;
        name.resize(16, '\0');
        bytes.U16(group.number).Raw(name);
    }
    return bytes.Bytes();
}
} // namespace golden410
