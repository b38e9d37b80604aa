// The body of the binary project file in the layout of each format, one column a format: the width of
// the station block at 112, of the trigger block after the message format, where the list header lies
// and how long the tail is, and so the body's length without list entries. The layout rows of the
// workers take their lengths from it; the block records are checked against it.
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"

struct ProjectBodyColumn
{
    int32_t format;        // 410, 420, 450, 470
    uint32_t stationBlock; // the block at 112
    uint32_t triggerBlock; // the block after the 4-byte word that follows the message format
    uint32_t listHeaderAt;
    uint32_t tail;      // after the group names
    int32_t fixedSize;  // the body without list entries
};

namespace ProjectBody
{
constexpr uint32_t kStationBlockAt = 112;
constexpr uint32_t kTextBlock = 144;
constexpr uint32_t kMessageFormat = 12;
constexpr uint32_t kTriggerWord = 4;
constexpr uint32_t kListHeader = 24;
constexpr uint32_t kListEntry = 28;
constexpr uint32_t kMostListEntries = 16;
constexpr uint32_t kGroupNames = 256;

inline constexpr ProjectBodyColumn kColumns[] = {
    {410, 20, 12, 304, 0, 584},
    {420, 28, 12, 312, 8, 600},
    {450, 28, 12, 312, 48, 640},
    {470, 28, 256, 556, 48, 884},
};

constexpr const ProjectBodyColumn& ColumnOf(int32_t format)
{
    for (const ProjectBodyColumn& column : kColumns)
        if (column.format == format)
            return column;
    return kColumns[3];
}

// Each column adds up: the blocks before the list header, then the header, the names and the tail.
constexpr bool AddsUp(const ProjectBodyColumn& c)
{
    return c.listHeaderAt == kStationBlockAt + c.stationBlock + kTextBlock + kMessageFormat + kTriggerWord +
                                 c.triggerBlock &&
           static_cast<uint32_t>(c.fixedSize) == c.listHeaderAt + kListHeader + kGroupNames + c.tail;
}
static_assert(AddsUp(kColumns[0]) && AddsUp(kColumns[1]) && AddsUp(kColumns[2]) && AddsUp(kColumns[3]),
              "body columns");
// The blocks of the 4.20-and-later station block, the 4.50 switch and trigger, the 4.70 trigger table,
// the list header and entries, the names and the 4.50-and-later tail, as the records lay them out.
static_assert(sizeof(SystemBlock4) == ColumnOf(420).stationBlock, "station block");
static_assert(sizeof(TriggerWordPair) == kTriggerWord && sizeof(TriggerSwitchBlock) == kTriggerWord, "trigger word");
static_assert(16 * sizeof(TriggerEntryBlock) == ColumnOf(470).triggerBlock, "trigger table");
static_assert(sizeof(OneTriggerBlock) == ColumnOf(450).triggerBlock, "one trigger");
static_assert(sizeof(EntryListBlock) == kListHeader && sizeof(AccountBlock) == kListEntry, "list");
static_assert(16 * sizeof(GroupNameSlot) == kGroupNames, "group names");
static_assert(sizeof(TrailerBlock) + sizeof(FinalBlock) == ColumnOf(470).tail, "tail");
static_assert(sizeof(MessageFormatBlock) == kMessageFormat && sizeof(ProjectTextBlock) == kTextBlock, "texts");
} // namespace ProjectBody
