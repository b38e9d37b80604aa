/*
 * Converts a project's logging settings and alarm log between the settings bundle, a binary image
 * held in the codec, and an archive. FromProjectSettings fills the image and Serialize stores it;
 * on the way back Serialize fills the image and ToProjectSettings hands it to the bundle. Storing
 * and reading share one code path, so the order of the exchanges is the layout of the file. A
 * Layout object carries the details that can vary: the item type codes and some bytes of the alarm
 * section. The settings table takes a separate way, through WriteEntry and ReadEntry.
 */
#include "Format330/Files/CLoggingSettingsCodec330.h"

#include <new>

#include "CCrossRefRegistry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/LoggingAlarmLogConversion.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace ser330
{
namespace
{
using LoggingTagAddress::GetTagAddress;
using LoggingTagAddress::GetTagIdOfAddress;

constexpr int32_t kLoggingUse = 3;
constexpr int32_t kAlarmUse = 2;
constexpr uint32_t kBitsPerGroup = AlarmLogImage::kItemsPerGroup;
// StoredSize counts with these sizes while SerializeAlarmSection stores whole structures, so they
// have to follow any change to the group head, address or item word structures.
constexpr uint32_t kGroupHeadBytes = 8;
constexpr uint32_t kTagBytes = 8;
constexpr uint32_t kBitWordBytes = 4;
constexpr uint8_t kOutputThirdByte = 59;
// The settings table's rows: at most 64 groups of one address each or 112 channels, the six device-log
// pairs, read as written and taken over only whole.
constexpr LoggingRowLayout kRows330 = {
    ser410::CLoggingSettingsCodec410::kMaxAlarmGroups, 112, false, true, true, LogPairSet::Six};

// Moves the block's memory as it is, so the member order, widths and packing of a structure passed
// here are the file format. It suits only plain data without pointers.
template <typename Block> void Exchange(CArchive& ar, Block& block)
{
    if (ar.IsStoring())
        ar.Write(&block, sizeof block);
    else
        ar.ReadExact(&block, sizeof block);
}

// Only exactly 1 counts as set: 2 is stored as 0, not as 1.
uint8_t Flag(uint32_t value)
{
    return value == 1 ? 1 : 0;
}

uint32_t FlagOf(uint8_t bits, uint8_t bit)
{
    return (bits & bit) != 0 ? 1 : 0;
}

// The disable code stores the editor's 0 (in use) as 1 and 1 as 0; any other code as it is.
uint32_t Exchanged(uint32_t code)
{
    // The exchange is its own inverse (0 to 1 to 0, 2 stays 2), which is why export and import
    // both call it.
    return code == 0 ? 1 : (code == 1 ? 0 : code);
}

// 0 and 1 as they are, any other stored byte -1.
uint32_t ZeroOneOf(uint8_t stored)
{
    return stored <= 1 ? stored : static_cast<uint32_t>(-1);
}

// The output flag quads of the alarm section: the first and second output's flag bytes, their third
// byte (59 with the option bit) and a zero byte.
std::array<uint8_t, 4> OutputQuad(const AlarmLogTextHead& output)
{
    return {output.m_Byte4, output.m_Byte5, output.m_Byte6, 0};
}

// An output quad whose third byte the layout fixes is stored with that byte and read keeping the
// quad's own.
void ExchangeOutputQuad(CArchive& ar, std::array<uint8_t, 4>& quad, bool thirdFixed, uint8_t fixedThird)
{
    // The quad's own third byte is put back after the exchange in both directions: after storing,
    // the fixed byte does not linger in the quad, and after reading, the stored byte is dropped in
    // favour of the one the image had before.
    const uint8_t own = quad[2];
    if (thirdFixed)
        quad[2] = fixedThird;
    Exchange(ar, quad);
    if (thirdFixed)
        quad[2] = own;
}

void TakeOutputQuad(const std::array<uint8_t, 4>& quad, AlarmLogTextHead& output)
{
    // The fourth byte has no place in the image; OutputQuad makes it 0 again at the next save.
    output.m_Byte4 = quad[0];
    output.m_Byte5 = quad[1];
    output.m_Byte6 = quad[2];
}
} // namespace

const CLoggingSettingsCodec330::Layout CLoggingSettingsCodec330::kLayout330 = {&ItemTypeCode, &ItemTypeOf, 4,
                                                                               true,          0,           false};

// Only the pointer is kept, so the layout must outlive the codec, as the static kLayout330 does.
CLoggingSettingsCodec330::CLoggingSettingsCodec330(const Layout& layout) : m_layout(&layout) {}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv330()
{
    // A failed allocation gives an empty pointer instead of an exception, so the caller has to
    // test the result.
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec330());
}

uint8_t CLoggingSettingsCodec330::ItemTypeCode(int32_t dataType, int32_t marker)
{
    // A data type other than 0, 1 and 4 leaves the code 0, which ItemTypeOf reads back as -1. The
    // marker is a separate bit on top, set only for a marker of exactly 1.
    uint8_t code = 0;
    if (dataType == 0)
        code = 0x02;
    else if (dataType == 1)
        code = 0x03;
    else if (dataType == 4)
        code = 0x01;
    return static_cast<uint8_t>(code | (marker == 1 ? LoggingItem330::kMarkerBit : 0));
}

int32_t CLoggingSettingsCodec330::ItemTypeOf(uint8_t code)
{
    const uint8_t type = code & 0x0F;
    if (type == 0x02)
        return 0;
    if (type == 0x03)
        return 1;
    // Bit 3 is ignored for this type alone: 0x01 and 0x09 both give 4, while 0x0A matches nothing
    // and gives -1.
    if ((type & 0x07) == 0x01)
        return 4;
    return -1;
}

int CLoggingSettingsCodec330::WriteSettingsFile(ProjectSettingsBundle* bundle)
{
    // Without a project folder only the image is filled and the base's method is not called; the
    // result is then that of the conversion. A null bundle goes on to the base.
    if (bundle != nullptr && bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return FromProjectSettings(*bundle);
    return CLoggingSettingsCodec410::WriteSettingsFile(bundle);
}

int CLoggingSettingsCodec330::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    // The base converts first, and its 0 ends the call before the 3.30 blocks are touched. An
    // entry refused later also gives 0, but the entries before it are then already in the image.
    if (CLoggingSettingsCodec410::FromProjectSettings(bundle) == 0)
        return 0;
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
        if (!ExportEntry(list.m_Entries[g], g))
            return 0;
    ExportHeader(bundle);
    return 1;
}

void CLoggingSettingsCodec330::ExportHeader(const ProjectSettingsBundle& bundle)
{
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    m_Header330.m_OwnAddress = GetTagAddress(list.m_ListTag);
    m_Header330.m_FirstFlag = Flag(list.m_ListFlag2);
    // Two list flags share this byte, and ImportHeader takes them apart with the same bits. The
    // own address is stored whether or not its bit is set; CollectAddressUses goes by the bit.
    m_Header330.m_Flags =
        static_cast<uint8_t>((list.m_ListFlag0 == 1 ? LoggingHeader330::kSecondFlagBit : 0) |
                             (list.m_ListFlag1 == 1 ? LoggingHeader330::kOwnAddressBit : 0));
}

bool CLoggingSettingsCodec330::ExportEntry(const LogSettings& entry, int index)
{
    // Refused before the block is reset, so an entry with too many items leaves its old block and
    // items in the image.
    if (static_cast<uint32_t>(entry.m_LogItems.GetSize()) > kMostItems)
        return false;
    LoggingEntry330& block = m_Entries330[static_cast<size_t>(index)];
    block = LoggingEntry330();
    block.m_Disable = static_cast<uint8_t>(Exchanged(entry.m_LoggingCode));
    block.m_Sampling = static_cast<uint8_t>(entry.m_SamplingMethod);
    block.m_FirstExtraUsed = Flag(entry.m_Control1Enabled);
    block.m_Source = GetTagAddress(entry.m_SourceTag);
    // One field serves two purposes: with sampling method 0 it holds the sampling period,
    // otherwise the address of the event tag. ImportEntry and CollectAddressUses must branch on
    // m_Sampling in the same way, or a period would be taken for an address.
    block.m_Trigger = entry.m_SamplingMethod == 0 ? LoggingTagAddress::ValueField16(entry.m_SamplingPeriod)
                                                  : GetTagAddress(entry.m_EventTag);
    block.m_FirstExtra = GetTagAddress(entry.m_Control1Tag);
    // The numbering crosses over here: control 3 becomes the second extra, control 2 the third and
    // control 4 the fourth. ImportEntry undoes the same crossing, so a change to one side needs
    // the other.
    block.m_FlagsA =
        static_cast<uint8_t>((entry.m_Control3Enabled == 1 ? LoggingEntry330::kSecondExtraBit : 0) |
                             (entry.m_SourceOption == 1 ? LoggingEntry330::kFurtherFlagBit : 0));
    block.m_FlagsB =
        static_cast<uint8_t>((entry.m_Control4Enabled == 1 ? LoggingEntry330::kFourthExtraBit : 0) |
                             (entry.m_Control2Enabled == 1 ? LoggingEntry330::kThirdExtraBit : 0));
    block.m_SecondExtra = GetTagAddress(entry.m_Control3Tag);
    block.m_ThirdExtra = GetTagAddress(entry.m_Control2Tag);
    block.m_FourthExtra = GetTagAddress(entry.m_Control4Tag);
    std::vector<LoggingItem330>& items = m_Items330[static_cast<size_t>(index)];
    items.clear();
    for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
    {
        const LogItemSetting& item = entry.m_LogItems[k];
        // The column name flag belongs to the entry but is stored with each item, so an entry
        // without items does not store it.
        items.push_back({Flag(entry.m_NumericColumnNames),
                         m_layout->itemTypeCode(static_cast<int32_t>(item.m_ItemDataType),
                                                static_cast<int32_t>(item.m_ItemDisplayFlag)),
                         static_cast<uint16_t>(item.m_ItemNumber)});
    }
    // SerializeEntries refuses to store an entry whose count differs from its item list, so the
    // two are set together.
    block.m_ItemCount = static_cast<uint32_t>(items.size());
    return true;
}

int CLoggingSettingsCodec330::ToProjectSettings(ProjectSettingsBundle& bundle)
{
    const LoggingHeaderTexts texts(m_headerLayout);
    LoggingAlarmLogConversion::Import(m_AlarmLog, texts, bundle.m_CellTable);
    // Works on the cell table that the import above has just filled, so it has to come after it.
    KeepGroupCodesTwo(bundle.m_CellTable);
    ImportHeader(bundle);
    LogSettingsTable& list = bundle.m_LoggingSettings;
    // The list gets its full fixed size whatever it held before, so the loop below can index each
    // entry.
    list.m_Entries.SetSize(kGroupCount);
    list.m_EntryCount = kGroupCount;
    for (int g = 0; g < kGroupCount; ++g)
        ImportEntry(g, list.m_Entries[g]);
    return 1;
}

void CLoggingSettingsCodec330::ImportHeader(ProjectSettingsBundle& bundle) const
{
    LogSettingsTable& list = bundle.m_LoggingSettings;
    list.m_ListTag = GetTagIdOfAddress(m_Header330.m_OwnAddress);
    list.m_ListFlag2 = m_Header330.m_FirstFlag == 1 ? 1 : 0;
    list.m_ListFlag0 = FlagOf(m_Header330.m_Flags, LoggingHeader330::kSecondFlagBit);
    // The project settings hold a second copy of this flag, which has to follow the one in the
    // list.
    bundle.m_Settings.m_ProjectLogFlag = list.m_ListFlag0;
    list.m_ListFlag1 = FlagOf(m_Header330.m_Flags, LoggingHeader330::kOwnAddressBit);
}

void CLoggingSettingsCodec330::ImportEntry(int index, LogSettings& entry) const
{
    const LoggingEntry330& block = m_Entries330[static_cast<size_t>(index)];
    entry.m_LoggingCode = Exchanged(block.m_Disable);
    entry.m_SamplingMethod = block.m_Sampling;
    entry.m_Control1Enabled = ZeroOneOf(block.m_FirstExtraUsed);
    entry.m_SourceTag = GetTagIdOfAddress(block.m_Source);
    entry.m_Control1Tag = GetTagIdOfAddress(block.m_FirstExtra);
    entry.m_Control3Tag = GetTagIdOfAddress(block.m_SecondExtra);
    entry.m_Control2Tag = GetTagIdOfAddress(block.m_ThirdExtra);
    entry.m_Control4Tag = GetTagIdOfAddress(block.m_FourthExtra);
    entry.m_Control3Enabled = FlagOf(block.m_FlagsA, LoggingEntry330::kSecondExtraBit);
    entry.m_SourceOption = FlagOf(block.m_FlagsA, LoggingEntry330::kFurtherFlagBit);
    entry.m_Control4Enabled = FlagOf(block.m_FlagsB, LoggingEntry330::kFourthExtraBit);
    entry.m_Control2Enabled = FlagOf(block.m_FlagsB, LoggingEntry330::kThirdExtraBit);
    // Only the field that the sampling method selects is set; the other keeps the value the entry
    // came with.
    if (block.m_Sampling == 0)
        entry.m_SamplingPeriod = LoggingTagAddress::ValueOf16(block.m_Trigger);
    else
        entry.m_EventTag = GetTagIdOfAddress(block.m_Trigger);
    const std::vector<LoggingItem330>& items = m_Items330[static_cast<size_t>(index)];
    entry.m_LogItems.SetSize(static_cast<int>(items.size()));
    entry.m_ItemCount = static_cast<uint32_t>(items.size());
    for (size_t k = 0; k < items.size(); ++k)
    {
        LogItemSetting& item = entry.m_LogItems[static_cast<int>(k)];
        // An unknown stored code arrives here as -1 and becomes the largest unsigned value.
        item.m_ItemDataType = static_cast<uint32_t>(m_layout->itemTypeOf(items[k].m_Type));
        item.m_ItemDisplayFlag = FlagOf(items[k].m_Type, LoggingItem330::kMarkerBit);
        item.m_ItemNumber = items[k].m_Value;
        // Each item overwrites the entry's flag, so the last one decides; without items the entry
        // keeps its value.
        entry.m_NumericColumnNames = ZeroOneOf(items[k].m_ItemFlag);
    }
}

uint32_t CLoggingSettingsCodec330::ItemTotal() const
{
    uint32_t total = 0;
    for (const std::vector<LoggingItem330>& items : m_Items330)
        total += static_cast<uint32_t>(items.size());
    return total;
}

uint32_t CLoggingSettingsCodec330::StoredSize() const
{
    const uint32_t groups = m_AlarmLog.m_Head.m_GroupCount;
    const uint32_t addresses = static_cast<uint32_t>(m_AlarmLog.m_Head.AddressesPerGroup());
    // Two groups of three addresses, for example, add 2 * (8 + 24) = 64 bytes and four bytes for
    // each of their item words.
    return kHeaderAndEntries + sizeof(LoggingItem330) * ItemTotal() + AlarmFixedSize() +
           groups * (kGroupHeadBytes + kTagBytes * addresses + kBitsPerGroup * kBitWordBytes);
}

uint32_t CLoggingSettingsCodec330::AlarmFixedSize() const
{
    // kAlarmFixed counts all the addresses the image can hold, so each one the layout leaves out
    // takes 8 bytes off. The layout's number must not exceed the image's, or the unsigned
    // difference wraps.
    const size_t unstored = m_AlarmLog.m_Addresses.size() - m_layout->alarmAddresses;
    return kAlarmFixed - kTagBytes * static_cast<uint32_t>(unstored);
}

int CLoggingSettingsCodec330::Serialize(CArchive& ar)
{
    int result = 0;
    const int guarded = RunGuarded(
        [&]
        {
            // The length covers the header, the entries and their items, not the alarm section,
            // and is refreshed before the header goes out because the items may have changed.
            if (ar.IsStoring())
                m_Header330.m_Length = kHeaderAndEntries + sizeof(LoggingItem330) * ItemTotal();
            Exchange(ar, m_Header330);
            if (SerializeEntries(ar) && SerializeAlarmSection(ar))
                result = 1;
        });
    // A result of 1 needs both sections to succeed and the guard to report a completed run.
    return guarded != 0 ? result : 0;
}

bool CLoggingSettingsCodec330::SerializeEntries(CArchive& ar)
{
    for (size_t g = 0; g < m_Entries330.size(); ++g)
    {
        LoggingEntry330& entry = m_Entries330[g];
        std::vector<LoggingItem330>& items = m_Items330[g];
        Exchange(ar, entry);
        // The image holds 128 items an entry: a larger count is refused before anything is read into it.
        if (entry.m_ItemCount > kMostItems || (ar.IsStoring() && entry.m_ItemCount != items.size()))
            return false;
        // The count just read sizes the list, so the loop below serves both directions: it fills
        // fresh items when reading and writes the present ones when storing.
        if (!ar.IsStoring())
            items.assign(entry.m_ItemCount, LoggingItem330());
        for (LoggingItem330& item : items)
            Exchange(ar, item);
    }
    return true;
}

bool CLoggingSettingsCodec330::SerializeAlarmSection(CArchive& ar)
{
    AlarmLogImage& alarm = m_AlarmLog;
    Exchange(ar, alarm.m_Head);
    // Checked before the count is used for any size, so a damaged count cannot ask for huge lists
    // below.
    if (alarm.m_Head.m_GroupCount > kMaxAlarmGroups)
        return false;
    for (size_t a = 0; a < m_layout->alarmAddresses && a < alarm.m_Addresses.size(); ++a)
        Exchange(ar, alarm.m_Addresses[a]);
    // The copy lets a layout without state flags store zeros while the image keeps its bits.
    AlarmLogFlags flags = alarm.m_Flags;
    if (!m_layout->alarmStateFlags)
        flags.m_Bits = flags.m_Bits2 = 0;
    Exchange(ar, flags);
    if (!ar.IsStoring())
        alarm.m_Flags = flags;
    std::array<uint8_t, 4> first = OutputQuad(alarm.m_Output1);
    // The layout's set bits exist only in the file: they are added to the local copy before
    // storing and cleared after the exchange, so a read does not carry them into the image.
    first[0] |= m_layout->firstOutputSetBits;
    ExchangeOutputQuad(ar, first, m_layout->outputQuadsEndInZeroWord, 0);
    first[0] &= static_cast<uint8_t>(~m_layout->firstOutputSetBits);
    Exchange(ar, alarm.m_OutputAddresses1[0]);
    // These bytes are kept as read, so that a later save writes them back the same.
    Exchange(ar, m_AlarmReserved);
    std::array<uint8_t, 4> second = OutputQuad(alarm.m_Output2);
    if (m_layout->outputQuadsEndInZeroWord)
        ExchangeOutputQuad(ar, second, true, 0);
    else
        ExchangeOutputQuad(ar, second, m_layout->secondOutputThirdFixed, kOutputThirdByte);
    for (size_t a = 0; a < 3; ++a)
        Exchange(ar, alarm.m_OutputAddresses2[a]);
    const size_t groups = alarm.m_Head.m_GroupCount;
    const size_t perGroup = static_cast<size_t>(alarm.m_Head.AddressesPerGroup());
    if (!ar.IsStoring())
    {
        TakeOutputQuad(first, alarm.m_Output1);
        TakeOutputQuad(second, alarm.m_Output2);
        alarm.m_Groups.assign(groups, AlarmGroupHead());
        alarm.m_GroupAddresses.assign(groups * perGroup, UsedTagEntry());
        alarm.m_ItemWords.assign(groups * kBitsPerGroup, AlarmItemWords());
    }
    // Always met after a read, which has just sized the lists. When storing, it stops an image
    // whose lists do not fit the group count in its head, before the loops index past their ends.
    if (alarm.m_Groups.size() != groups || alarm.m_GroupAddresses.size() != groups * perGroup ||
        alarm.m_ItemWords.size() != groups * kBitsPerGroup)
        return false;
    // Each group's head stands before its own addresses.
    for (size_t g = 0; g < groups; ++g)
    {
        Exchange(ar, alarm.m_Groups[g]);
        // The addresses of all groups lie in one flat list: with three per group, address 1 of
        // group 2 is element 2 * 3 + 1 = 7.
        for (size_t a = 0; a < perGroup; ++a)
            Exchange(ar, alarm.m_GroupAddresses[g * perGroup + a]);
    }
    // The item words follow as one run after the last group, not behind the group they belong to.
    for (AlarmItemWords& words : alarm.m_ItemWords)
        Exchange(ar, words);
    return true;
}

int CLoggingSettingsCodec330::WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    // Shares kRows330 with ReadEntry, so a table is written under the same row limits it is read
    // back with.
    return WriteRows(bundle, file, kRows330);
}

int CLoggingSettingsCodec330::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows330);
}

int CLoggingSettingsCodec330::CollectAddressUses(CCrossRefRegistry& collector) const
{
    for (size_t g = 0; g < m_Entries330.size(); ++g)
    {
        const LoggingEntry330& entry = m_Entries330[g];
        EnterAddress(collector, entry.m_Source, kLoggingUse);
        if (entry.m_Sampling != 0)
            EnterAddress(collector, entry.m_Trigger, kLoggingUse);
        if (entry.m_FirstExtraUsed == 1)
            EnterAddress(collector, entry.m_FirstExtra, kLoggingUse);
        EnterAddress(collector, entry.m_SecondExtra, kLoggingUse);
    }
    if ((m_Header330.m_Flags & LoggingHeader330::kOwnAddressBit) != 0)
        EnterAddress(collector, m_Header330.m_OwnAddress, kLoggingUse);
    EnterAlarmLogUses(collector, kAlarmUse);
    return 1;
}
} // namespace ser330
