// The golden screens of format 4.10: their bytes built field by field from the layout tables of the
// headers, the name block, the areas and their end marks, never by the code under test.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden410
{
// A base screen "MAIN", number 3 unless given, colour code 5, 320 x 240, attribute bytes 0x21 and 0x03, input order
// 1, its placement table holding only its own entry, with the figure and part areas given (empty: an
// empty screen); the screen has no script uses, index entries and tag references.
std::string BaseScreen(const std::string& figureArea = std::string(), const std::string& partArea = std::string(),
                       int16_t number = 3);
// The same base screen holding the parts after its figures: their records, the script numbers they
// use and their object-index entries.
std::string BaseScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts, int16_t number,
                              const PartGrid& grid = PartGrid());
// A figure group record of the rectangle and the number of direct members, and a part group marker.
std::string FigureGroup(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t members);
std::string PartGroup(int16_t members, const std::string& name);
// An empty popup titled "AB", number 2 unless given, colour code 9, 200 x 100 (its five flags set), with the given flags byte and title
// font code 4 (a popup whose five flags are set stores 0x1F).
std::string PopupScreen(uint8_t flags, int16_t number = 2);
// The same popup holding the figures and then the parts: their records, the script numbers they use and
// their object-index entries.
std::string PopupScreenOfParts(const std::string& figureArea, const std::vector<PartGolden>& parts, uint8_t flags,
                               int16_t number);
// An empty library screen "LIB1" of version 4.10, number 4, colour code 5, 640 x 480, input order 1,
// without placements, pictures and security groups.
std::string LibraryScreen();
// What a library screen holds: the figures, then the parts (their records, the script numbers they use
// and their object-index entries), the placements of its linked screens, the pictures its parts use
// (their file names with their kind's extension) and the security groups; the version's second byte.
struct LibraryPlacement
{
    int16_t number;
    int16_t x;
    int16_t y;
};
struct LibraryPicture
{
    uint16_t number;
    std::string fileName;
};
struct LibraryGroup
{
    uint16_t number;
    std::string name; // up to 16 bytes
};
struct LibraryContents
{
    std::string figureArea;
    std::vector<PartGolden> parts;
    std::vector<LibraryPlacement> placements;
    std::vector<LibraryPicture> pictures;
    std::vector<LibraryGroup> groups;
    uint8_t minorVersion = 0x10;
};
// The library screen "LIB1" above holding the contents.
std::string LibraryScreenOf(const LibraryContents& contents);
} // namespace golden410
