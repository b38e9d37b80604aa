#include "Format450/Files/CLoggingSettingsCodec450.h"

#include <array>
#include <new>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CompactLoggingLayout.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace ser450
{
namespace
{
using CompactLoggingLayout::Exchange;
using CompactLoggingLayout::ExchangeItems;
using LoggingTagAddress::GetTagAddress;
using LoggingTagAddress::GetTagIdOfAddress;

constexpr uint8_t kAlwaysOptionBit = 0x02;
constexpr uint8_t kStoredOutputOptions = 0x18; // an entry's third and second output options
constexpr uint8_t kStoredCardOptions = 0x1F;   // the alarm log's card options and its two output options
constexpr uint8_t kSecondValueOnlyBit = 0x01;  // the extension's first flag, in its second flag byte
constexpr uint8_t kThirdByteOption = 0x04;
constexpr uint32_t kListAddressBit = 0x02;
constexpr int32_t kLoggingUse = 3;
constexpr int32_t kAlarmUse = 2;
// The three output addresses a section stores of the image's four (the fourth output's is 4.70's).
constexpr size_t kStoredOutputs[] = {0, 2, 3};
constexpr size_t kExtensionAddresses = 6;
constexpr uint32_t kOptionRecordCountMask = 0xFFFF;

const CompactLoggingLayout::FixedSizes kSizes450 = {CLoggingSettingsCodec450::kGeneralFixed,
                                                    CLoggingSettingsCodec450::kSectionBody,
                                                    CLoggingSettingsCodec450::kAlarmLogFixed};

// The memory-card output's members this format does not store, taken from a settings record before a
// reading and put back after it: the fourth output, the two signals, the file names, and for the
// operation log, which stores no output at all, every member.
struct UnstoredOutput
{
    std::array<uint32_t, 8> words = {};
    CString fileName1;
    CString fileName2;
    std::array<uint32_t, 7> wholeOutput = {};

    template <class Settings> static std::array<uint32_t*, 8> Words(Settings& s)
    {
        return {&s.m_OutputOption4, &s.m_OutputTag4,     &s.m_Signal1Enabled, &s.m_Signal1Tag,
                &s.m_Signal1Width,  &s.m_Signal2Enabled, &s.m_Signal2Tag,     &s.m_Signal2Width};
    }
    template <class Settings> static std::array<uint32_t*, 7> WholeWords(Settings& s)
    {
        return {&s.m_FileName1Enabled, &s.m_FileName2Enabled, &s.m_OutputOption2, &s.m_OutputOption3,
                &s.m_OutputTag1,       &s.m_OutputTag2,       &s.m_OutputTag3};
    }
    template <class Settings> static UnstoredOutput Of(Settings& s)
    {
        UnstoredOutput kept;
        const auto words = Words(s);
        for (size_t i = 0; i < words.size(); ++i)
            kept.words[i] = *words[i];
        const auto whole = WholeWords(s);
        for (size_t i = 0; i < whole.size(); ++i)
            kept.wholeOutput[i] = *whole[i];
        kept.fileName1 = s.m_FileName1;
        kept.fileName2 = s.m_FileName2;
        return kept;
    }
    template <class Settings> void PutBack(Settings& s, bool whole) const
    {
        const auto target = Words(s);
        for (size_t i = 0; i < target.size(); ++i)
            *target[i] = words[i];
        if (whole)
        {
            const auto wholeTarget = WholeWords(s);
            for (size_t i = 0; i < wholeTarget.size(); ++i)
                *wholeTarget[i] = wholeOutput[i];
        }
        s.m_FileName1 = fileName1;
        s.m_FileName2 = fileName2;
    }
};

// An entry's members the file does not hold, beside its output's.
struct UnstoredEntry
{
    UnstoredOutput output;
    uint32_t periodOption = 0;
    uint32_t sourceOption = 0;
    uint32_t groupBitEnabled = 0;
    uint32_t groupBitTag = 0;
    std::vector<uint32_t> sourceOptionCopies;

    static UnstoredEntry Of(LogSettings& entry)
    {
        UnstoredEntry kept{UnstoredOutput::Of(entry), entry.m_PeriodOption, entry.m_SourceOption,
                           entry.m_GroupBitEnabled, entry.m_GroupBitTag, {}};
        for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
            kept.sourceOptionCopies.push_back(entry.m_LogItems[k].m_SourceOptionCopy);
        return kept;
    }
    void PutBack(LogSettings& entry) const
    {
        output.PutBack(entry, false);
        entry.m_PeriodOption = periodOption;
        entry.m_SourceOption = sourceOption;
        entry.m_GroupBitEnabled = groupBitEnabled;
        entry.m_GroupBitTag = groupBitTag;
        for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
            entry.m_LogItems[k].m_SourceOptionCopy = static_cast<size_t>(k) < sourceOptionCopies.size()
                                                         ? sourceOptionCopies[static_cast<size_t>(k)]
                                                         : LogItemSetting().m_SourceOptionCopy;
    }
};
} // namespace

CLoggingSettingsCodec450::CLoggingSettingsCodec450()
{
    m_headerLayout = LoggingHeaderTexts::kLayout450;
}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv450()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec450());
}

uint8_t CLoggingSettingsCodec450::DataFormatCode(int32_t dataFormat, int32_t flag)
{
    const bool known = dataFormat == 0 || dataFormat == 1 || dataFormat == 2 || dataFormat == 4;
    const uint8_t bits = known ? EncodeTypeBits(dataFormat, 0) : 0;
    return static_cast<uint8_t>(bits | (flag == 1 ? kDisplayBit : 0));
}

int32_t CLoggingSettingsCodec450::DataFormatOf(uint8_t attribute)
{
    const uint8_t bits = attribute & 0x0F;
    if (bits == 0x02)
        return 0;
    if (bits == 0x03)
        return 1;
    if (bits == 0x0A)
        return 2;
    return (bits & 0x07) == 0x01 ? 4 : -1;
}

int CLoggingSettingsCodec450::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    const LoggingTagAddress::NumbersAsStored numbersAsStored;
    // The 4.70 conversion names an alarm-log file left empty in the settings; this format stores none.
    CellTableSetting& alarms = bundle.m_CellTable;
    const CString alarmFile1 = alarms.m_FileName1, alarmFile2 = alarms.m_FileName2;
    const int converted = CLoggingSettingsCodec470::FromProjectSettings(bundle);
    alarms.m_FileName1 = alarmFile1;
    alarms.m_FileName2 = alarmFile2;
    if (converted == 0)
        return 0;
    m_GroupBits = EntryBitSet();
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
        if (m_Groups[static_cast<size_t>(g)].m_Head.IsInUse())
            TrimEntry(list.m_Entries[g], m_Groups[static_cast<size_t>(g)]);
    TrimOperationLog();
    TrimAlarmLog();
    TrimConditions(bundle);
    CompactLoggingLayout::FillOffsets(*this, kSizes450);
    return 1;
}

void CLoggingSettingsCodec450::TrimEntry(const LogSettings& entry, LogSectionImage& image) const
{
    image.m_Flags1.m_Bits = kAlwaysOptionBit;
    image.m_Flags2.m_Bits = kAlwaysOptionBit;
    image.m_Output.m_Size = kOutputRecordSize;
    image.m_Output.m_OptionBits &= kStoredOutputOptions;
    image.m_OutputAddresses[1] = UsedTagEntry();
    image.m_Signals = {};
    image.m_FileNames = TextPair();
    // The second extension value is an address whenever the values are.
    image.m_AuxiliaryAddresses[3] = entry.m_AuxValuesTagged == 1 ? GetTagAddress(entry.m_AuxValue2Tag)
                                                                 : LoggingTagAddress::ValueField16(entry.m_AuxValue2);
    image.m_AuxiliaryAddresses[kExtensionAddresses] = UsedTagEntry();
    image.m_Reserved = {};
    LogTextItemList& items = image.m_Items;
    const bool numeric = entry.m_NumericColumnNames == 1;
    for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 1 < items.size(); ++k)
    {
        const LogItemSetting& column = entry.m_LogItems[k];
        LogTextItem& item = items[static_cast<size_t>(k) + 1];
        item.m_Format = DataFormatCode(static_cast<int32_t>(column.m_ItemDataType),
                                       static_cast<int32_t>(column.m_ItemDisplayFlag));
        if (!numeric)
            item.SetText(column.m_ItemName); // an empty name stays empty
    }
    // The header names the logging number as it stands, 0 included.
    if (entry.m_LoggingNumber == 0 && !items.empty())
        items.back().SetText(LoggingHeaderTexts(m_headerLayout).GroupHeader(entry, 0));
}

void CLoggingSettingsCodec450::TrimOperationLog()
{
    LogSectionImage& log = m_OperationLog;
    if (log.m_Head.m_Kind == 0)
        return;
    log.m_Output = LogTextHead();
    log.m_OutputAddresses = {};
    log.m_Signals = {};
    log.m_FileNames = TextPair();
    log.m_AuxiliaryAddresses = {};
    log.m_Reserved = {};
}

void CLoggingSettingsCodec450::TrimAlarmLog()
{
    AlarmLogImage& alarm = m_AlarmLog;
    // Of the outputs' third flag byte this format keeps bit 2 alone: the fifth record option in the
    // first, always set in the second.
    alarm.m_Output1.m_Size = kOutputRecordSize;
    alarm.m_Output1.m_Byte6 &= kThirdByteOption;
    alarm.m_Output1.m_Byte7 = 0;
    alarm.m_Output2.m_Size = kOutputRecordSize;
    alarm.m_Output2.m_Byte5 &= kStoredCardOptions;
    alarm.m_Output2.m_Byte6 = kThirdByteOption;
    alarm.m_OutputAddresses1[1] = UsedTagEntry();
    alarm.m_OutputAddresses2[1] = UsedTagEntry();
    alarm.m_Signals1 = {};
    alarm.m_Signals2 = {};
    alarm.m_FileNames1 = TextPair();
    alarm.m_FileNames2 = TextPair();
}

// A record's data format by this format's codes, the three values constants unless they are addresses.
void CLoggingSettingsCodec450::TrimConditions(const ProjectSettingsBundle& bundle)
{
    const auto& records = bundle.m_EntryTableSetting.m_Options;
    for (size_t i = 0; i < m_Conditions.size() && static_cast<int>(i) < records.GetSize(); ++i)
    {
        OptionsSetting record(records[static_cast<int>(i)]);
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
        {
            AddressSetBlock& half = m_Conditions[i].m_Conditions[static_cast<size_t>(h)];
            half.m_Code = DataFormatCode(static_cast<int32_t>(record.CondDataType(h)), 0);
            if (record.CondTagged(h) != 1)
                for (int v = 5; v <= 7; ++v)
                    half.m_Slots[static_cast<size_t>(v - 1)] = LoggingTagAddress::ValueField32(record.CondValue(h, v));
        }
    }
    m_ConditionHead.m_Byte2 = 0;
    m_ConditionHead.m_Byte3 = 0;
}

int CLoggingSettingsCodec450::ToProjectSettings(ProjectSettingsBundle& bundle)
{
    const LoggingTagAddress::NumbersAsStored numbersAsStored;
    LogSettingsTable& list = bundle.m_LoggingSettings;
    std::vector<UnstoredEntry> entriesBefore;
    for (int g = 0; g < kGroupCount; ++g)
    {
        LogSettings fresh;
        entriesBefore.push_back(UnstoredEntry::Of(g < list.m_Entries.GetSize() ? list.m_Entries[g] : fresh));
    }
    const UnstoredOutput logBefore = UnstoredOutput::Of(bundle.m_OperationLogSettings);
    CellTableSetting& alarms = bundle.m_CellTable;
    const UnstoredOutput alarmsBefore = UnstoredOutput::Of(alarms);
    const uint32_t orderA = alarms.m_OrderFlagA, orderB = alarms.m_OrderFlagB;
    std::array<uint8_t, kGroupCount> extensionBits = {};
    for (size_t g = 0; g < m_Groups.size(); ++g)
    {
        // The 4.70 reading takes the second extension value as an address only without the first
        // flag; here it is one whenever the values are, so the flag is out of its way.
        extensionBits[g] = m_Groups[g].m_Auxiliary.m_SecondBits;
        m_Groups[g].m_Auxiliary.m_SecondBits &= static_cast<uint8_t>(~kSecondValueOnlyBit);
    }
    ClearUnstoredBits();
    CLoggingSettingsCodec470::ToProjectSettings(bundle);

    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
    {
        LogSectionImage& image = m_Groups[static_cast<size_t>(g)];
        image.m_Auxiliary.m_SecondBits = extensionBits[static_cast<size_t>(g)];
        if (!image.m_Head.IsInUse())
            continue;
        LogSettings& entry = list.m_Entries[g];
        entriesBefore[static_cast<size_t>(g)].PutBack(entry);
        entry.m_AuxFlag1 = LoggingCardOutput::FlagOf(image.m_Auxiliary.m_SecondBits, 0);
        for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 1 < image.m_Items.size(); ++k)
            entry.m_LogItems[k].m_ItemDataType =
                static_cast<uint32_t>(DataFormatOf(image.m_Items[static_cast<size_t>(k) + 1].m_Format));
    }
    if (m_OperationLog.m_Head.m_Kind != 0)
        logBefore.PutBack(bundle.m_OperationLogSettings, true);
    // The alarm log's order choice and what its card output does not store stay as they were.
    alarmsBefore.PutBack(alarms, false);
    alarms.m_OrderFlagA = orderA;
    alarms.m_OrderFlagB = orderB;
    auto& records = bundle.m_EntryTableSetting.m_Options;
    for (size_t i = 0; i < m_Conditions.size() && static_cast<int>(i) < records.GetSize(); ++i)
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
            records[static_cast<int>(i)].CondDataType(h) = static_cast<uint32_t>(
                DataFormatOf(m_Conditions[i].m_Conditions[static_cast<size_t>(h)].m_Code));
    return 1;
}

void CLoggingSettingsCodec450::ClearUnstoredBits()
{
    for (LogSectionImage& entry : m_Groups)
        entry.m_Output.m_OptionBits &= kStoredOutputOptions;
    m_OperationLog.m_Output.m_TextBits = 0;
    m_OperationLog.m_Output.m_OptionBits = 0;
    m_AlarmLog.m_Output2.m_Byte5 &= kStoredCardOptions;
    m_GroupBits = EntryBitSet();
}

uint32_t CLoggingSettingsCodec450::StoredSize() const
{
    return CompactLoggingLayout::StoredSize(*this);
}

int CLoggingSettingsCodec450::Serialize(CArchive& ar)
{
    int result = 0;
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
    if (!ar.IsStoring())
        section = LogSectionImage();
    Exchange(ar, section.m_Head);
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
    // The two file-name sizes: none stored, none read.
    std::array<uint16_t, 2> nameSizes = {};
    Exchange(ar, nameSizes);
    Exchange(ar, section.m_Auxiliary);
    for (size_t a = 0; a < kExtensionAddresses; ++a)
        Exchange(ar, section.m_AuxiliaryAddresses[a]);
    Exchange(ar, section.m_Reserved);
    const size_t items = operationLog ? LogSectionImage::kOperationLogItems : section.m_Head.m_LastItem + 1u;
    return ExchangeItems(ar, section.m_Items, items);
}

bool CLoggingSettingsCodec450::SerializeAlarmLog(CArchive& ar)
{
    AlarmLogImage& alarm = m_AlarmLog;
    Exchange(ar, alarm.m_ItemOffsets);
    Exchange(ar, alarm.m_Head);
    if (alarm.m_Head.m_GroupCount > AlarmLogHead::kMaxGroups)
        return false;
    Exchange(ar, alarm.m_Addresses);
    Exchange(ar, alarm.m_Flags);
    std::array<uint16_t, 2> nameSizes = {};
    Exchange(ar, alarm.m_Output1);
    for (size_t a : kStoredOutputs)
        Exchange(ar, alarm.m_OutputAddresses1[a]);
    Exchange(ar, nameSizes);
    Exchange(ar, alarm.m_Output2);
    for (size_t a : kStoredOutputs)
        Exchange(ar, alarm.m_OutputAddresses2[a]);
    nameSizes = {};
    Exchange(ar, nameSizes);
    return CompactLoggingLayout::ExchangeAlarmGroups(ar, alarm);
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
    m_ConditionHead = ListCountHead{static_cast<uint16_t>(count & kOptionRecordCountMask), 0, 0};
    m_Conditions.clear();
    for (uint32_t i = 0; i < (count & kOptionRecordCountMask); ++i)
    {
        ConditionListEntry entry;
        Exchange(ar, entry);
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
    return WriteRows(bundle, file, kRows450);
}

int CLoggingSettingsCodec450::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows450);
}
} // namespace ser450
