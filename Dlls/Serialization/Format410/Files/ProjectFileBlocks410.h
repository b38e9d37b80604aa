// The fixed blocks of the format-4.10 binary project file that differ from the later format's: the
// single option word at 64, the option bytes and text of 112 to 131, and the one project script with
// its trigger at 288. The other blocks are laid out as the later format's and shared with it. Format
// 4.20 keeps two option bytes in the block at 64, widens the station block by eight bytes and adds a
// trailing section after the group names: the body column its layout row names says which of these a
// file holds.
#pragma once
#include <cstdint>

#include "Format470/ProjectBodyColumns.h"
#include "Format470/ProjectFileBlocks.h"

namespace ser410
{
#pragma pack(push, 1)

struct ShortOptionBlock
{
    int16_t opt64 = 0;
    uint8_t reserved66[2] = {};
    uint8_t opt68 = 0; // format 4.20
    uint8_t reserved69 = 0;
    uint8_t opt70 = 0; // format 4.20
    uint8_t reserved71[5] = {};
};

struct NameOptionBlock
{
    uint8_t bits112 = 0;
    uint8_t bits113 = 255;
    uint8_t bits114 = 255;
    uint8_t bits115 = 255;
    TagRefSpec addr116;
    char text124[8] = {}; // eight characters fill it without a terminating zero
};

struct ProjectScriptBlock
{
    uint16_t enabled = 1;
    uint16_t number = 0;
    uint8_t operand[8] = {}; // an address for trigger kinds 4 and 5, the value times ten for kind 7
    uint8_t kind = 255;
    uint8_t reserved301 = 0;
    uint16_t edge = 0;
};

// Format 4.20: the station block's bytes 20 to 27, two station bits and three words.
struct StationTailBlock
{
    uint8_t bits132 = 1;
    uint8_t reserved133 = 0;
    int16_t opt134 = 1;
    int16_t opt136 = 0;
    int16_t opt138 = 0;
};

// Format 4.20: the section after the group names, its length (8 + 8 m) and the count m of the 8-byte
// entries that follow, which a write fills with zeros and a read drops.
struct TrailingSectionHead
{
    int32_t length = 8;
    int8_t count = 0;
    uint8_t reserved5 = 0;
    uint16_t reserved6 = 0;
};

#pragma pack(pop)

// How a format that shares the 4.10 worker lays its binary project file out. The body column gives the
// blocks' widths and the body length without user entries (the header's length word, the room a write
// needs): format 4.20's station block tail and trailing section, and the short system blocks of formats
// 2.90 and 3.10. Format 4.20 keeps the option bytes at 68 and 70 and bit 6 of byte 115.
// Format 3.10's short blocks: the first system block without its address (24 bytes, the later bytes
// moved up) and with option 34 a plain flag, the third without the link-area words (20 bytes) and
// without bit 6 of byte 90, the flag of byte 64 stored as 255, and header byte 22 a flag.
// Format 2.90's short blocks hold fewer options: none at 39 (the later byte 47), none in the option
// block after the first address (the later byte 64), none but bit 0 in byte 80 (the later 88) and none
// in byte 82 (the later 90), header byte 22 always 0, and byte 34 a flag that is 1 only for the setting 1.
// A read keeps the settings' own values of the options the file does not hold.
struct ProjectFileLayout410
{
    const ProjectBodyColumn* column;
    bool optionBytes68And70 = false;
    bool fewerShortOptions = false;
    // The Rask 4.20 trailing section: the worker's 8 bytes as they stand (its length word included) with
    // no entries after them, read whole into the worker; else the Seva form, its length word of the count
    // and the count's zero entries.
    bool trailingBlockWhole = false;
    // Byte 20 of the station block (the station tail's first byte) in a fresh worker.
    uint8_t freshStationByte20 = 1;
    // An account's 16-byte text keeps 15 characters and its terminating zero (format 2.90); else a full
    // field of 16 characters.
    bool accountTextEndsInZero = false;

    // What the column holds: the station block's tail, the trailing section, the short system blocks.
    constexpr bool HasStationTail() const { return column->stationBlock > sizeof(NameOptionBlock); }
    constexpr bool HasTrailingSection() const { return column->tail != 0; }
    constexpr bool HasShortSystemBlocks() const { return column->stationBlockAt < ProjectBody::kStationBlockAt; }
};
inline constexpr ProjectFileLayout410 kProjectFileLayout410 = {&ProjectBody::ColumnOf(410)};
inline constexpr ProjectFileLayout410 kProjectFileLayout420 = {&ProjectBody::ColumnOf(420), true};
inline constexpr ProjectFileLayout410 kRaskProjectFileLayout420 = []
{
    ProjectFileLayout410 layout = kProjectFileLayout420;
    layout.trailingBlockWhole = true;
    layout.freshStationByte20 = 0;
    return layout;
}();
constexpr int8_t kMostTrailingEntries = 127;

static_assert(sizeof(ShortOptionBlock) == 12, "ShortOptionBlock layout");
static_assert(sizeof(NameOptionBlock) == ProjectBody::ColumnOf(410).stationBlock, "NameOptionBlock layout");
static_assert(sizeof(ProjectScriptBlock) == ProjectBody::kTriggerWord + ProjectBody::ColumnOf(410).triggerBlock,
              "ProjectScriptBlock layout");
static_assert(sizeof(StationTailBlock) == 8, "StationTailBlock layout");
static_assert(sizeof(TrailingSectionHead) == ProjectBody::ColumnOf(420).tail, "TrailingSectionHead layout");
static_assert(sizeof(NameOptionBlock) + sizeof(StationTailBlock) == 28, "format-4.20 station block layout");
static_assert(static_cast<size_t>(kProjectFileLayout420.column->fixedSize) ==
                  static_cast<size_t>(kProjectFileLayout410.column->fixedSize) + sizeof(StationTailBlock) +
                      sizeof(TrailingSectionHead),
              "format-4.20 body length");
// The short system blocks: the first without its address, the third without the link-area words.
static_assert(ProjectBody::ColumnOf(310).stationBlockAt ==
                  ProjectBody::kStationBlockAt - sizeof(TagRefSpec) - 2 * sizeof(int16_t),
              "short system blocks");
} // namespace ser410
