// The bytes of a format-2.00 screen file, laid out from the screen file's table: the 48-byte header with
// its section offsets, the padded title, the figure records and their end, the entry table (base and
// library screens), the part bodies with their group records, two words, the part index of 24-byte
// entries, and the tail (address entries and the last word; a library screen's value pairs and picture
// names). Tests reuse it for every screen kind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden200
{
struct TableEntry
{
    int16_t number;
    int16_t x;
    int16_t y;
};

// One part: its group records ("d" records) before it, its body, and the index entry's fields. The
// entry's body offset points lookAhead bytes into the body.
struct StoredPart
{
    std::string body;
    uint8_t category;
    uint8_t storedType;
    int16_t anchorX = 0;
    int16_t anchorY = 0;
    std::vector<std::string> groupsBefore;
    uint32_t lookAhead = 0;
};

struct ScreenBytes
{
    int kind = 0; // 0 base, 1 popup, 2 library
    uint8_t colour = 3;
    int16_t number = 7;
    int16_t width = 640;
    int16_t height = 480;
    uint8_t popupBits = 0;
    int16_t mode = 1;
    std::string title = "Main";
    std::string figures; // the records, without the end
    uint32_t figureEnd = 0xFFFFFFFF;
    std::vector<TableEntry> table;
    std::vector<StoredPart> parts;
    int tailEntries = 2;
    std::vector<std::pair<uint32_t, uint32_t>> libraryPairs;
    std::vector<std::string> pictureNames;

    std::string Build() const;
    // Where the sections start in the bytes Build answers.
    uint32_t FigureOffset() const;
    uint32_t TableOffset() const;
    uint32_t PartOffset() const;
};

// A part group record: 0, the marker 100, the member count, two words.
std::string PartGroup(int16_t members);
// A figure group record (tag 4): the tag, 11 bytes, the member count, 2 bytes.
std::string FigureGroup(int16_t members);
// The 24-byte part header of a data part or command: length 12, the category, the count, two reserved
// words, the address (device code, second byte, station, number), the command mode flag, three reserved.
std::string PartHeader(uint8_t category, uint8_t deviceCode, uint16_t station, uint32_t address);
} // namespace golden200
