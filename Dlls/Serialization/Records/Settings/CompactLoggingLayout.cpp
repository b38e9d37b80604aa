/*
 * Works out the positions and sizes of the blocks in a compact logging-settings image and moves
 * those blocks through an archive in either direction. FillOffsets walks the image in stored order
 * with one running offset, and StoredSize starts from the last offset it left, so the offsets must
 * be filled first. The exchange functions follow the archive's direction: a load sizes the lists
 * before reading, a store refuses lists of the wrong length. ExchangeAlarmGroups takes its table
 * sizes from the alarm head, which must therefore be exchanged before it.
 */
#include "Records/Settings/CompactLoggingLayout.h"

#include "Records/Settings/CLoggingSettingsCodec470.h"

namespace CompactLoggingLayout
{
namespace
{
constexpr uint32_t kHeadSize = 4;
constexpr uint32_t kGeneralOffset = 32;
constexpr uint32_t kChannelHead = 4;
constexpr uint32_t kAlarmUnitBytes = 8 + 64; // a group's head and its sixteen alarms' words
constexpr uint32_t kAddressBytes = 8;
constexpr size_t kOperationLogNames = 7;
constexpr size_t kAlarmFixedTexts = 10;
constexpr uint16_t kOperationLogLastItem = 7;

uint32_t NameBytes(const TextPair& names, bool counted)
{
    return counted ? static_cast<uint32_t>(names.m_FirstSize) + names.m_SecondSize : 0u;
}

// The body passed in already includes any counted file names. An unused section still takes its
// 4-byte head, so the blocks after it stay in step.
uint32_t SectionSize(const LogSectionImage& section, uint32_t body)
{
    return section.m_Head.IsInUse() ? kHeadSize + body + SizeOfItems(section.m_Items, section.m_Items.size())
                                    : kHeadSize;
}
} // namespace

uint32_t SizeOfItems(const LogTextItemList& items, size_t count)
{
    uint32_t size = 0;
    for (size_t i = 0; i < count && i < items.size(); ++i)
        size += items[i].StoredSize();
    return size;
}

void FillOffsets(CLoggingSettingsCodec470& image, const FixedSizes& sizes)
{
    uint32_t offset = kGeneralOffset;
    image.m_BlockOffsets[0] = offset;
    offset += sizes.generalBlock + SizeOfItems(image.m_OutputNames, image.m_OutputNames.size());
    image.m_BlockOffsets[1] = offset;
    for (LogSectionImage& entry : image.m_Groups)
    {
        const uint32_t body = sizes.sectionBody + NameBytes(entry.m_FileNames, sizes.countsFileNames);
        // Item offsets count from the end of the 4-byte head, hence body without kHeadSize. The
        // second one points at the last item; for an empty list size() - 1 would wrap around, so
        // such an entry keeps the offsets it had.
        if (entry.m_Head.IsInUse() && !entry.m_Items.empty())
            entry.m_ItemOffsets = {body, body + SizeOfItems(entry.m_Items, entry.m_Items.size() - 1)};
        offset += SectionSize(entry, body);
    }
    image.m_BlockOffsets[2] = sizes.thirdPositionRepeatsSecond ? image.m_BlockOffsets[1] : offset;
    LogSectionImage& log = image.m_OperationLog;
    if (log.m_Head.m_Kind != 0)
    {
        const uint32_t body = sizes.sectionBody + NameBytes(log.m_FileNames, sizes.countsFileNames);
        log.m_Head.m_LastItem = kOperationLogLastItem;
        const size_t counted = sizes.operationLogCountsEveryItem ? log.m_Items.size() : kOperationLogNames;
        log.m_ItemOffsets = {body, body + SizeOfItems(log.m_Items, counted)};
        offset += kHeadSize + body + SizeOfItems(log.m_Items, log.m_Items.size());
    }
    else
        offset += kHeadSize;
    image.m_BlockOffsets[3] = offset;
    AlarmLogImage& alarm = image.m_AlarmLog;
    // 72 bytes plus the addresses: 80 for a group with one address, 72 + 128 = 200 for a group
    // with sixteen.
    const uint32_t perGroup = kAlarmUnitBytes + kAddressBytes * static_cast<uint32_t>(alarm.m_Head.AddressesPerGroup());
    // Unlike a section's, the alarm log's offsets count from the start of its block, so textsAt is
    // both the position of the texts and the size of all that precedes them.
    const uint32_t textsAt = sizes.alarmLog + NameBytes(alarm.m_FileNames1, sizes.countsFileNames) +
                             NameBytes(alarm.m_FileNames2, sizes.countsFileNames) +
                             alarm.m_Head.m_GroupCount * perGroup;
    alarm.m_ItemOffsets = {textsAt, textsAt + SizeOfItems(alarm.m_Texts, kAlarmFixedTexts)};
    offset += textsAt + SizeOfItems(alarm.m_Texts, alarm.m_Texts.size());
    image.m_BlockOffsets[4] = offset;
}

uint32_t StoredSize(const CLoggingSettingsCodec470& image)
{
    return image.m_BlockOffsets[4] + kChannelHead +
           static_cast<uint32_t>(image.m_Conditions.size() * sizeof(ConditionListEntry));
}

bool ExchangeHead(CArchive& ar, CLoggingSettingsCodec470& image)
{
    Exchange(ar, image.m_BlockOffsets);
    Exchange(ar, image.m_SizeValues);
    Exchange(ar, image.m_LoggingListAddress);
    Exchange(ar, image.m_OperationLogAddress);
    Exchange(ar, image.m_HeadOptions);
    return ExchangeItems(ar, image.m_OutputNames, CLoggingSettingsCodec470::kOutputNameItems);
}

bool ExchangeAlarmGroups(CArchive& ar, AlarmLogImage& alarm)
{
    const size_t groups = alarm.m_Head.m_GroupCount;
    const size_t perGroup = static_cast<size_t>(alarm.m_Head.AddressesPerGroup());
    if (!ar.IsStoring())
    {
        alarm.m_Groups.assign(groups, AlarmGroupHead());
        alarm.m_GroupAddresses.assign(groups * perGroup, UsedTagEntry());
        alarm.m_ItemWords.assign(groups * AlarmLogImage::kItemsPerGroup, AlarmItemWords());
    }
    // The load sizes its tables from the head alone, so stored tables that disagree with it would
    // be split at other places when read back.
    if (alarm.m_Groups.size() != groups || alarm.m_GroupAddresses.size() != groups * perGroup ||
        alarm.m_ItemWords.size() != groups * AlarmLogImage::kItemsPerGroup)
        return false;
    for (AlarmGroupHead& head : alarm.m_Groups)
        Exchange(ar, head);
    for (UsedTagEntry& address : alarm.m_GroupAddresses)
        Exchange(ar, address);
    for (AlarmItemWords& words : alarm.m_ItemWords)
        Exchange(ar, words);
    return ExchangeItems(ar, alarm.m_Texts, AlarmLogImage::kTextItems);
}

bool ExchangeItems(CArchive& ar, LogTextItemList& items, size_t count)
{
    if (!ar.IsStoring())
        items.assign(count, LogTextItem());
    if (items.size() != count)
        return false;
    for (LogTextItem& item : items)
        item.Serialize(ar);
    return true;
}
} // namespace CompactLoggingLayout
