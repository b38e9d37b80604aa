// The body of the binary project file in the layout of each format, one column a format: where the
// station block lies and how wide it is, the width of the trigger block after the message format, where
// the list header lies and how long the tail is, and so the body's length without list entries. The
// layout rows of the workers name their column, ProjectBodyStream reads and writes the body by it, and
// the block records are checked against it.
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"

struct ProjectBodyColumn
{
    int32_t format;          // 310 (the short system blocks of formats 2.90 and 3.10), 410, 420, 450, 470
    uint32_t stationBlockAt; // after the header and the system blocks
    uint32_t stationBlock;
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
// The list header's length word without entries: the header and the group names.
constexpr uint32_t kListFixedLength = kListHeader + kGroupNames;
constexpr uint32_t kHeader = 24;

inline constexpr ProjectBodyColumn kColumns[] = {
    {310, 100, 20, 12, 292, 0, 572},
    {410, kStationBlockAt, 20, 12, 304, 0, 584},
    {420, kStationBlockAt, 28, 12, 312, 8, 600},
    {450, kStationBlockAt, 28, 12, 312, 48, 640},
    {470, kStationBlockAt, 28, 256, 556, 48, 884},
};

// A format without a column of its own is a fault of the table, found where the rows are built.
constexpr const ProjectBodyColumn& ColumnOf(int32_t format)
{
    for (const ProjectBodyColumn& column : kColumns)
        if (column.format == format)
            return column;
    throw "no body column for the format";
}

// Each column adds up: the blocks before the list header, then the header, the names and the tail.
constexpr bool AddsUp(const ProjectBodyColumn& c)
{
    return c.listHeaderAt == c.stationBlockAt + c.stationBlock + kTextBlock + kMessageFormat + kTriggerWord +
                                 c.triggerBlock &&
           static_cast<uint32_t>(c.fixedSize) == c.listHeaderAt + kListHeader + kGroupNames + c.tail;
}
constexpr bool EveryColumnAddsUp()
{
    for (const ProjectBodyColumn& column : kColumns)
        if (!AddsUp(column))
            return false;
    return true;
}
static_assert(EveryColumnAddsUp(), "body columns");
static_assert(kListFixedLength == 280, "list length word");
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
