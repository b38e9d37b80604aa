// The steps the older logging-settings layouts (formats 4.10 and 4.50) share over the 4.70 image:
// their sections keep no file names and a fixed body after each head, so the offsets of the header,
// of each entry's items and of the alarm log's texts follow from three sizes; each block is stored as
// its memory image and a section's item list by its count.
#pragma once
#include <cstddef>
#include <cstdint>

#include "CArchive.h"
#include "Records/Settings/LoggingSettingsBlocks.h"

class CLoggingSettingsCodec470;
struct AlarmLogImage;

namespace CompactLoggingLayout
{
// The bytes of a layout's fixed parts.
struct FixedSizes
{
    uint32_t generalBlock; // the general block up to its six name items
    uint32_t sectionBody;  // an entry's or the operation log's bytes after its head, up to its items
    uint32_t alarmLog;     // the alarm log's bytes up to its groups
    bool countsFileNames = false; // each section's and the alarm log's file names follow its fixed part
    // Format 4.20: the third position repeats the second (the entries') in place of naming the
    // operation log, and the operation log's second length counts all its items.
    bool thirdPositionRepeatsSecond = false;
    bool operationLogCountsEveryItem = false;
};

// The five block offsets, every used entry's and the operation log's two item offsets (the operation
// log's item count too) and the alarm log's two text offsets.
void FillOffsets(CLoggingSettingsCodec470& image, const FixedSizes& sizes);
// The whole file: the blocks up to the channel list, its 4-byte count and its records.
uint32_t StoredSize(const CLoggingSettingsCodec470& image);
// The stored bytes of the first count items.
uint32_t SizeOfItems(const LogTextItemList& items, size_t count);

template <typename Block> void Exchange(CArchive& ar, Block& block)
{
    if (ar.IsStoring())
        ar.Write(&block, sizeof block);
    else
        ar.ReadExact(&block, sizeof block);
}

// The header and the general block: the five offsets, the six values, the two addresses, the switch
// bytes and the six name items; false when an image to be stored holds another number of names.
bool ExchangeHead(CArchive& ar, CLoggingSettingsCodec470& image);
// A loading makes count items; false when an image to be stored holds another number of them.
bool ExchangeItems(CArchive& ar, LogTextItemList& items, size_t count);
// The alarm log after its fixed part: every group's head, then every group's addresses (one or sixteen
// a group), then every alarm's two words, then its twelve texts. A loading makes them by the group count
// read; false when an image to be stored holds tables that disagree with its count.
bool ExchangeAlarmGroups(CArchive& ar, AlarmLogImage& alarm);
} // namespace CompactLoggingLayout
