#include "Goldens290.h"

#include "ExpectedBytes.h"

namespace golden290
{
namespace
{
constexpr uint32_t kHead = 52;
constexpr uint32_t kEnd = 0xFFFFFFFF;

// A name of length L takes L - L mod 4 + 4 bytes.
uint32_t Padded(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}

// An empty script number set, the fixed word, an empty part index with its word.
void ScriptsAndIndex(ExpectedBytes& bytes)
{
    bytes.U32(kEnd);
    bytes.U16(0).U16(0xFFFF);
    bytes.U32(0);
}

constexpr char kLibraryName[] = "LIB1";

// The library screen's header, name and the three offsets after it, figures and their terminator, the
// empty screen table's word, then the part area as a base screen stores it.
uint32_t LibraryScreenPartOffset(const std::string& figureArea)
{
    return kHead + Padded(kLibraryName) + 12 + static_cast<uint32_t>(figureArea.size()) + 4 + 4;
}

std::string LibraryScreenWith(const std::string& figureArea, const std::string& partArea,
                              const std::string& scriptList, const std::string& objectIndex,
                              const std::vector<StoredPicture>& pictures,
                              const std::vector<StoredGroup>& groups)
{
    const uint32_t figures = kHead + Padded(kLibraryName) + 12;
    const uint32_t table = figures + static_cast<uint32_t>(figureArea.size()) + 4;
    const uint32_t parts = LibraryScreenPartOffset(figureArea);
    const uint32_t scripts = parts + static_cast<uint32_t>(partArea.size());
    const uint32_t fixed = scripts + static_cast<uint32_t>(scriptList.size()), index = fixed + 4;
    const uint32_t tags = index + static_cast<uint32_t>(objectIndex.size()) + 4;
    const uint32_t pictureList = tags + 4;
    uint32_t afterPictures = pictureList + 4;
    for (const StoredPicture& picture : pictures)
        afterPictures += 8 + Padded(picture.fileName);
    const uint32_t groupTable = afterPictures + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U8(0).U8(0).I16(1);
    bytes.U32(figures).U32(table).U8(0x90).U8(0x00).U8(0x02).U8(0);
    bytes.U32(parts).U32(scripts).U32(fixed).U32(index).U16(0xFFFF).U16(0).U32(tags).U32(0);
    bytes.PaddedText(kLibraryName);
    bytes.U32(pictureList).U32(afterPictures).U32(groupTable);
    bytes.Raw(figureArea).U32(kEnd);
    bytes.U32(0); // an empty screen table's word
    bytes.Raw(partArea).Raw(scriptList);
    bytes.U16(0).U16(0xFFFF);      // the fixed word
    bytes.Raw(objectIndex).U32(0); // the part index and its word
    bytes.U32(0);                  // the word at the used-tag offset
    for (const StoredPicture& picture : pictures)
        bytes.U16(picture.number).U16(0).U16(0).U16(0).PaddedText(picture.fileName);
    bytes.U32(0).U32(0); // the list's end, the word after it
    bytes.U32(static_cast<uint32_t>(groups.size()));
    for (const StoredGroup& group : groups)
    {
        bytes.U16(group.number);
        std::string name = group.name;
        name.resize(16, '\0');
        bytes.Raw(name);
    }
    return bytes.Bytes();
}
} // namespace

std::string BaseScreen(int16_t inputOrder)
{
    const uint32_t figures = kHead + Padded("MAIN"); // H12
    const uint32_t table = figures + 4;               // H16: no figures, the terminator
    const uint32_t parts = table + 8 + 4;             // H24: the screen's own entry and its word
    const uint32_t scripts = parts, fixed = scripts + 4, index = fixed + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(3).I16(320).I16(240).U8(0).U8(0).I16(inputOrder);
    bytes.U32(figures).U32(table).U32(0).U32(parts).U32(scripts).U32(fixed).U32(index).U32(0).U32(tags).U32(0);
    bytes.PaddedText("MAIN");
    bytes.U32(kEnd);
    bytes.I16(3).U16(0).I16(0).I16(0).U32(0);
    ScriptsAndIndex(bytes);
    bytes.U32(0); // an empty used-tag set's last word
    return bytes.Bytes();
}

std::string PopupScreen(uint8_t optionBits)
{
    const uint32_t figures = kHead + Padded("AB"), parts = figures + 4;
    const uint32_t scripts = parts, fixed = scripts + 4, index = fixed + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(2).I16(200).I16(100).U8(0).U8(optionBits).I16(0);
    bytes.U32(figures).U32(0).U32(0).U32(parts).U32(scripts).U32(fixed).U32(index).U32(0).U32(tags);
    bytes.U8(4).U8(0).I16(0); // the title font's code, no title text
    bytes.PaddedText("AB");
    bytes.U32(kEnd);
    ScriptsAndIndex(bytes);
    bytes.U32(0);
    return bytes.Bytes();
}
std::string LibraryScreen(const std::vector<StoredPicture>& pictures, const std::vector<StoredGroup>& groups)
{
    return LibraryScreenWith(std::string(), std::string(), ExpectedBytes().U32(kEnd).Bytes(), std::string(),
                             pictures, groups);
}

std::string LibraryScreenOfParts(const std::string& figureArea,
                                 const std::vector<golden410::PartGolden>& parts,
                                 const std::vector<StoredGroup>& groups)
{
    const golden410::LaidOutParts laid = golden410::LayOutParts(parts, LibraryScreenPartOffset(figureArea));
    ExpectedBytes scripts;
    for (int16_t script : laid.scripts)
        scripts.I16(script);
    if (laid.scripts.size() % 2 != 0)
        scripts.U16(0xFFFF);
    scripts.U32(kEnd);
    return LibraryScreenWith(figureArea, laid.area, scripts.Bytes(), laid.entries, {}, groups);
}
} // namespace golden290
