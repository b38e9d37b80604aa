/*
 * Converts the logging settings between the editor's bundle and the 4.50 file image, and moves
 * that image through an archive. For a save, the 4.70 conversion fills the image, the trims reduce
 * it to this format and the offsets are computed, all before Serialize stores it. For a load,
 * Serialize fills the image first, then the 4.70 conversion fills the bundle and the data types
 * are decoded again by this format's codes. The build row in m_row decides whether output names
 * are stored.
 */
#include "Format450/Files/CLoggingSettingsCodec450.h"

#include <array>
#include <new>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CompactLoggingLayout.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace ser450
{
namespace
{
using CompactLoggingLayout::Exchange;
using CompactLoggingLayout::ExchangeItems;

constexpr uint8_t kStoredOutputOptions = 0x18; // an entry's third and second output options
constexpr uint8_t kStoredCardOptions = 0x1F;   // the alarm log's card options and its two output options
constexpr uint8_t kThirdByteOption = 0x04;
constexpr uint32_t kListAddressBit = 0x02;
constexpr int32_t kLoggingUse = 3;
constexpr int32_t kAlarmUse = 2;
// The three output addresses a section stores of the image's four (the fourth output's is 4.70's).
constexpr size_t kStoredOutputs[] = {0, 2, 3};
constexpr size_t kExtensionAddresses = 6; // of the image's seven: the seventh is the later extra address
constexpr uint32_t kOptionRecordCountMask = 0xFFFF;

const CompactLoggingLayout::FixedSizes kSizes450 = {CLoggingSettingsCodec450::kGeneralFixed,
                                                    CLoggingSettingsCodec450::kSectionBody,
                                                    CLoggingSettingsCodec450::kAlarmLogFixed};
} // namespace

CLoggingSettingsCodec450::CLoggingSettingsCodec450(const LoggingBuildRow& row) : CLoggingSettingsCodec470(row) {}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv450()
{
    // The default argument picks the Rask row. With nothrow, a failed allocation gives an empty
    // pointer instead of an exception, so callers must test the result.
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec450());
}

std::unique_ptr<CLoggingSettingsCsv> NewSevaLoggingSettingsCsv450()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec450(LoggingBuildRows::kSeva450));
}

uint8_t CLoggingSettingsCodec450::DataFormatCode(int32_t dataFormat, int32_t flag)
{
    const bool known = dataFormat == 0 || dataFormat == 1 || dataFormat == 2 || dataFormat == 4;
    // An unknown format gets no type bits, but its display flag is still added below, and only a
    // flag of exactly 1 counts.
    const uint8_t bits = known ? EncodeTypeBits(dataFormat, 0) : 0;
    return static_cast<uint8_t>(bits | (flag == 1 ? kDisplayBit : 0));
}

int32_t CLoggingSettingsCodec450::DataFormatOf(uint8_t attribute)
{
    // The mask drops the display flag and the other high bits, so 0x23 becomes 0x03 and gives
    // format 1.
    const uint8_t bits = attribute & 0x0F;
    if (bits == 0x02)
        return 0;
    if (bits == 0x03)
        return 1;
    if (bits == 0x0A)
        return 2;
    // Bit 3 is ignored here, so 0x09 gives 4 just as 0x01 does. It does matter above, where 0x0A
    // is format 2 and 0x02 is format 0. A zero code, which DataFormatCode gives for an unknown
    // format, comes back as -1.
    return (bits & 0x07) == 0x01 ? 4 : -1;
}

int CLoggingSettingsCodec450::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    // A named local, so that it lives until the function returns and spans both the base
    // conversion and the trims; an unnamed temporary would end on this line.
    const LoggingTagAddress::NumbersAsStored numbersAsStored;
    if (CLoggingSettingsCodec470::FromProjectSettings(bundle) == 0)
        return 0;
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    // Both bounds are needed because the image has a fixed number of groups while the bundle's
    // table may be shorter. Groups out of use are skipped, as nothing after their head is stored.
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
        if (m_Groups[static_cast<size_t>(g)].m_Head.IsInUse())
            TrimEntry(list.m_Entries[g], m_Groups[static_cast<size_t>(g)]);
    TrimAlarmLog();
    TrimConditions(bundle);
    // The shared sizes are copied because the name switch depends on the build row. It is the same
    // switch ExchangeNames tests, and the two must agree or the offsets would not match the bytes
    // written.
    CompactLoggingLayout::FixedSizes sizes = kSizes450;
    sizes.countsFileNames = m_row.outputNames;
    CompactLoggingLayout::FillOffsets(*this, sizes);
    return 1;
}

// The column codes of this format, and no later bits in the output's options.
void CLoggingSettingsCodec450::TrimEntry(const LogSettings& entry, LogSectionImage& image) const
{
    image.m_Output.m_OptionBits &= kStoredOutputOptions;
    // Cleared because SerializeSection writes these bytes out with the section.
    image.m_Reserved = {};
    LogTextItemList& items = image.m_Items;
    // Column k belongs to item k + 1, and item 0 stays as the base conversion left it. With 5
    // items the loop ends after k = 3, so surplus columns are ignored.
    for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 1 < items.size(); ++k)
    {
        const LogItemSetting& column = entry.m_LogItems[k];
        items[static_cast<size_t>(k) + 1].m_Format = DataFormatCode(static_cast<int32_t>(column.m_ItemDataType),
                                                                    static_cast<int32_t>(column.m_ItemDisplayFlag));
    }
}

void CLoggingSettingsCodec450::TrimAlarmLog()
{
    AlarmLogImage& alarm = m_AlarmLog;
    // Of the outputs' third flag byte this format keeps bit 2 alone: the fifth record option in the
    // first, always set in the second.
    alarm.m_Output1.m_Byte6 &= kThirdByteOption;
    alarm.m_Output2.m_Byte5 &= kStoredCardOptions;
    alarm.m_Output2.m_Byte6 = kThirdByteOption;
}

// A record's data format by this format's codes, the three values constants unless they are addresses.
void CLoggingSettingsCodec450::TrimConditions(const ProjectSettingsBundle& bundle)
{
    const auto& records = bundle.m_EntryTableSetting.m_Options;
    for (size_t i = 0; i < m_Conditions.size() && static_cast<int>(i) < records.GetSize(); ++i)
    {
        // The accessors run on a copy, since the bundle is const here and ToProjectSettings shows
        // that CondDataType can be assigned through.
        OptionsSetting record(records[static_cast<int>(i)]);
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
        {
            AddressSetBlock& half = m_Conditions[i].m_Conditions[static_cast<size_t>(h)];
            half.m_Code = DataFormatCode(static_cast<int32_t>(record.CondDataType(h)), 0);
            // Values 5 to 7 count from one and land in slots 4 to 6. A half tagged with 1 keeps
            // the slots the base conversion gave it.
            if (record.CondTagged(h) != 1)
                for (int v = 5; v <= 7; ++v)
                    half.m_Slots[static_cast<size_t>(v - 1)] = LoggingTagAddress::ValueField32(record.CondValue(h, v));
        }
    }
    // Matches the head a load builds, with zeros after the count. A save writes the list's size,
    // not this head.
    m_ConditionHead.m_Byte2 = 0;
    m_ConditionHead.m_Byte3 = 0;
}

int CLoggingSettingsCodec450::ToProjectSettings(ProjectSettingsBundle& bundle)
{
    const LoggingTagAddress::NumbersAsStored numbersAsStored;
    CLoggingSettingsCodec470::ToProjectSettings(bundle);
    LogSettingsTable& list = bundle.m_LoggingSettings;
    // The base conversion has already filled the columns, so only their data type is replaced
    // here, with the same shift of one item as in TrimEntry. An unknown code's -1 becomes
    // 0xFFFFFFFF through the cast.
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
    {
        const LogSectionImage& image = m_Groups[static_cast<size_t>(g)];
        if (!image.m_Head.IsInUse())
            continue;
        LogSettings& entry = list.m_Entries[g];
        for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 1 < image.m_Items.size(); ++k)
            entry.m_LogItems[k].m_ItemDataType =
                static_cast<uint32_t>(DataFormatOf(image.m_Items[static_cast<size_t>(k) + 1].m_Format));
    }
    auto& records = bundle.m_EntryTableSetting.m_Options;
    for (size_t i = 0; i < m_Conditions.size() && static_cast<int>(i) < records.GetSize(); ++i)
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
            records[static_cast<int>(i)].CondDataType(h) = static_cast<uint32_t>(
                DataFormatOf(m_Conditions[i].m_Conditions[static_cast<size_t>(h)].m_Code));
    return 1;
}

uint32_t CLoggingSettingsCodec450::StoredSize() const
{
    return CompactLoggingLayout::StoredSize(*this);
}

int CLoggingSettingsCodec450::Serialize(CArchive& ar)
{
    int result = 0;
    // A return inside the lambda leaves only the lambda, with result still 0. Success therefore
    // needs both the last step reached and a nonzero value from RunGuarded. The order of the calls
    // is the order of the blocks in the file, for loading and storing alike.
    const int guarded = RunGuarded(
        [&]
        {
            if (!CompactLoggingLayout::ExchangeHead(ar, *this))
                return;
            for (LogSectionImage& entry : m_Groups)
                if (!SerializeSection(ar, entry, false))
                    return;
            if (!SerializeSection(ar, m_OperationLog, true) || !SerializeAlarmLog(ar))
                return;
            SerializeConditions(ar);
            result = 1;
        });
    return guarded != 0 ? result : 0;
}

bool CLoggingSettingsCodec450::SerializeSection(CArchive& ar, LogSectionImage& section, bool operationLog)
{
    // A load starts from a fresh section, so fields that are not read, such as the output address
    // at index 1, the seventh auxiliary address or the whole body of an unused section, keep
    // nothing from an earlier load.
    if (!ar.IsStoring())
        section = LogSectionImage();
    Exchange(ar, section.m_Head);
    // The head has to be exchanged before this test, because on a load it alone tells whether a
    // body follows. The operation log is judged by its kind, an entry by IsInUse.
    if (operationLog ? section.m_Head.m_Kind == 0 : !section.m_Head.IsInUse())
    {
        // A section out of use is four zero bytes, whatever else its head would hold.
        section.m_Head = LogSectionHead{0, 0, 0};
        return true;
    }
    Exchange(ar, section.m_ItemOffsets);
    Exchange(ar, section.m_Mode);
    Exchange(ar, section.m_Address1);
    Exchange(ar, section.m_Flags1);
    Exchange(ar, section.m_Address2);
    Exchange(ar, section.m_Flags2);
    Exchange(ar, section.m_Sources);
    Exchange(ar, section.m_Output);
    for (size_t a : kStoredOutputs)
        Exchange(ar, section.m_OutputAddresses[a]);
    ExchangeNames(ar, section.m_FileNames);
    Exchange(ar, section.m_Auxiliary);
    for (size_t a = 0; a < kExtensionAddresses; ++a)
        Exchange(ar, section.m_AuxiliaryAddresses[a]);
    Exchange(ar, section.m_Reserved);
    // m_LastItem is an index, so a value of 4 means 5 items. The operation log has a fixed number
    // instead.
    const size_t items = operationLog ? LogSectionImage::kOperationLogItems : section.m_Head.m_LastItem + 1u;
    return ExchangeItems(ar, section.m_Items, items);
}

bool CLoggingSettingsCodec450::SerializeAlarmLog(CArchive& ar)
{
    AlarmLogImage& alarm = m_AlarmLog;
    Exchange(ar, alarm.m_ItemOffsets);
    Exchange(ar, alarm.m_Head);
    // Tested before the groups are exchanged; a count equal to kMaxGroups still passes. Returning
    // false makes Serialize give 0.
    if (alarm.m_Head.m_GroupCount > AlarmLogHead::kMaxGroups)
        return false;
    Exchange(ar, alarm.m_Addresses);
    Exchange(ar, alarm.m_Flags);
    Exchange(ar, alarm.m_Output1);
    for (size_t a : kStoredOutputs)
        Exchange(ar, alarm.m_OutputAddresses1[a]);
    ExchangeNames(ar, alarm.m_FileNames1);
    Exchange(ar, alarm.m_Output2);
    for (size_t a : kStoredOutputs)
        Exchange(ar, alarm.m_OutputAddresses2[a]);
    ExchangeNames(ar, alarm.m_FileNames2);
    return CompactLoggingLayout::ExchangeAlarmGroups(ar, alarm);
}

// The names' two sizes and each name whose size is not 0, where the row stores names; else two zero
// sizes, and what a file holds in their place is not read.
void CLoggingSettingsCodec450::ExchangeNames(CArchive& ar, TextPair& names) const
{
    if (m_row.outputNames)
    {
        names.Serialize(ar);
        return;
    }
    // These four bytes still pass through the archive so that the fields after them stay in place.
    // The caller's names are left untouched.
    std::array<uint16_t, 2> sizes = {};
    Exchange(ar, sizes);
}

// The count is a 32-bit word whose low 16 bits count the records; a count past the records the file
// holds ends at the end of the file, as they are read one by one.
void CLoggingSettingsCodec450::SerializeConditions(CArchive& ar)
{
    uint32_t count = static_cast<uint32_t>(m_Conditions.size());
    Exchange(ar, count);
    if (ar.IsStoring())
    {
        for (ConditionListEntry& entry : m_Conditions)
            Exchange(ar, entry);
        return;
    }
    // A count word of 0x00020003 gives 3 records, as the upper half is dropped here and in the
    // loop.
    m_ConditionHead = ListCountHead{static_cast<uint16_t>(count & kOptionRecordCountMask), 0, 0};
    // Without this, a second load would append to the records of the first.
    m_Conditions.clear();
    for (uint32_t i = 0; i < (count & kOptionRecordCountMask); ++i)
    {
        ConditionListEntry entry;
        Exchange(ar, entry);
        // Appended only after its exchange has returned, so a read that throws leaves just the
        // records before it, and no space is reserved on the strength of the file's count.
        m_Conditions.push_back(entry);
    }
}

int CLoggingSettingsCodec450::CollectAddressUses(CCrossRefRegistry& collector) const
{
    const LoggingTagAddress::NumbersAsStored numbersAsStored;
    for (const LogSectionImage& entry : m_Groups)
    {
        EnterAddress(collector, entry.m_Address2, kLoggingUse);
        EnterAddress(collector, entry.m_OutputAddresses[0], kLoggingUse);
    }
    // Unlike the group addresses above, which are entered without a test, the list address counts
    // only while its option bit is set.
    if ((m_HeadOptions.m_Bits & kListAddressBit) != 0)
        EnterAddress(collector, m_LoggingListAddress, kLoggingUse);
    EnterAlarmLogUses(collector, kAlarmUse);
    return 1;
}

// The 4.70 rows without the group-bit pair, read as written and taken over only whole.
const LoggingRowLayout kRows450 = {AlarmLogHead::kMaxGroups, AlarmLogHead::kMaxGroups, false, true, true,
                                   LogPairSet::Every};

int CLoggingSettingsCodec450::WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    // Writing and reading share kRows450, so a change to the layout reaches both and the rows
    // written stay the rows expected.
    return WriteRows(bundle, file, kRows450);
}

int CLoggingSettingsCodec450::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows450);
}
} // namespace ser450
