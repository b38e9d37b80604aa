// The bytes of a format-2.20 library screen file, laid out from the screen file's tables: the 48-byte
// header with its section offsets, the padded title, the picture list's offset and a kept value, the
// figure records and their end, the entry table and its word, the part bodies, the two words and the
// third one, the part index, and the picture list: a 16-bit number, three 16-bit values and the name
// padded with zero bytes to a multiple of 4 an item, closed by a number 0. Base and popup screens are
// laid out as in format 2.00 (golden200::ScreenBytes).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ScreenFile200Golden.h"

namespace golden220
{
struct PictureItem
{
    uint16_t number;
    std::array<uint16_t, 3> values;
    std::string name;
};

struct LibraryScreenBytes
{
    uint8_t colour = 3;
    int16_t number = 0;
    int16_t width = 320;
    int16_t height = 200;
    int16_t mode = 1;
    std::string title = "Lib";
    std::string figures; // the records, without the end
    std::vector<golden200::TableEntry> table;
    std::vector<golden200::StoredPart> parts;
    std::vector<PictureItem> pictures;
    // Where the header says the picture list starts, counted from the end of the part index.
    int32_t pictureListShift = 0;
    bool closesPictureList = true;

    std::string Build() const;
};

// One picture list item as the file holds it.
std::string PictureListItem(const PictureItem& item);
} // namespace golden220
