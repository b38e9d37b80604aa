/*
 * Turns a project's logging settings into the compact 4.20 byte layout and reads that layout back,
 * on top of the 4.10 codec. FromProjectSettings lets the 4.10 code fill the images, then adds the
 * card outputs, sizes and offsets. Serialize uses one sequence of exchanges for both loading and
 * storing, so the order of those calls is the file layout. In memory the option switches stay in
 * the 4.10 bytes, and ExchangeMode packs and unpacks them at the archive.
 */
#include "Format420/Files/CLoggingSettingsCodec420.h"

#include <new>

#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CompactLoggingLayout.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace ser420
{
namespace
{
using CompactLoggingLayout::Exchange;
using CompactLoggingLayout::ExchangeItems;

constexpr uint8_t kAlwaysOptionBit = 0x02; // the 4.10 option bytes' bit that every entry sets
constexpr uint8_t kAddressOptionBit = 0x08;
constexpr uint16_t kLowOptionBits = 0x00FF;
// Positions in the 16-bit option word: one bit each at 8 and 9, and three address switches in bits
// 10 to 12.
constexpr int kPeriodOptionAt = 8, kSourceOptionAt = 9, kAddressSwitchesAt = 10;
constexpr size_t kOutputAddresses = 3;

uint32_t NameBytes(const TextPair& names)
{
    return static_cast<uint32_t>(names.m_FirstSize) + names.m_SecondSize;
}

// Count is not checked against the array, so the caller must keep within it. Addresses past it are
// left for the caller to exchange later in the layout.
template <size_t Count> void ExchangeFirst(CArchive& ar, std::array<UsedTagEntry, Count>& addresses, size_t count)
{
    for (size_t a = 0; a < count; ++a)
        Exchange(ar, addresses[a]);
}
} // namespace

CLoggingSettingsCodec420::CLoggingSettingsCodec420()
{
    // The panel's headers of this format: the project's version, seven lines, the subhost's texts.
    m_headerLayout = LoggingHeaderTexts::kLayout470;
}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv420()
{
    // A failed allocation gives an empty pointer instead of an exception, so the caller has to
    // test the result.
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec420());
}

int CLoggingSettingsCodec420::WriteSettingsFile(ProjectSettingsBundle* bundle)
{
    // Without a project folder the call returns 1 and writes nothing. A null bundle is passed on
    // to the 4.10 method.
    if (bundle != nullptr && bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    return CLoggingSettingsCodec410::WriteSettingsFile(bundle);
}

int CLoggingSettingsCodec420::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    // Has to come first, since it fills the entries that the steps below complete.
    if (CLoggingSettingsCodec410::FromProjectSettings(bundle) == 0)
        return 0;
    // the 4.10 entries keep no card output: each entry in use takes its own back
    const LoggingHeaderTexts texts(m_headerLayout);
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    // Bounded by both the fixed group count and the list's length, so a short list leaves the
    // later entries as the 4.10 step made them.
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
    {
        LogSectionImage& entry = m_Groups[static_cast<size_t>(g)];
        if (entry.m_Head.IsInUse())
            LoggingGroupConversion::ExportCardOutput(list.m_Entries[g], g + 1, texts, entry);
        // Taken after the export, so that it counts the file names as they finally stand. It is
        // set for entries not in use too.
        entry.m_Output.m_Size = kOutputRecordSize + NameBytes(entry.m_FileNames);
    }
    m_OperationLog.m_Output.m_Size = kOutputRecordSize + NameBytes(m_OperationLog.m_FileNames);
    m_AlarmLog.m_Output1.m_Size = kOutputRecordSize + NameBytes(m_AlarmLog.m_FileNames1);
    m_AlarmLog.m_Output2.m_Size = kOutputRecordSize + NameBytes(m_AlarmLog.m_FileNames2);
    FillOffsets420();
    return 1;
}

void CLoggingSettingsCodec420::FillOffsets420()
{
    CompactLoggingLayout::FixedSizes sizes = {kGeneralFixed, kSectionBody, kAlarmLogFixed};
    sizes.countsFileNames = true;
    sizes.thirdPositionRepeatsSecond = true;
    sizes.operationLogCountsEveryItem = true;
    CompactLoggingLayout::FillOffsets(*this, sizes);
}

int CLoggingSettingsCodec420::Serialize(CArchive& ar)
{
    // Stays 0 when a step returns early or the guard stops the exchange; only a run through to the
    // channels sets it to 1.
    int result = 0;
    const int guarded = RunGuarded(
        [&]
        {
            if (!CompactLoggingLayout::ExchangeHead(ar, *this))
                return;
            for (int g = 0; g < kGroupCount; ++g)
                if (!SerializeEntry(ar, g))
                    return;
            if (!SerializeOperationLog(ar) || !SerializeAlarmLog(ar))
                return;
            SerializeChannels(ar);
            result = 1;
        });
    return guarded != 0 ? result : 0;
}

void CLoggingSettingsCodec420::ExchangeMode(CArchive& ar, int index)
{
    // With low bits 0x0003 and option bytes 0x0A, 0x02 and 0x05, storing gives 0x0003 + 0x0100 +
    // 0x1400 = 0x1503. Loading 0x1503 gives back the same three bytes and leaves 0x0003 in the
    // mode.
    LogModeBlock& mode = m_Groups[static_cast<size_t>(index)].m_Mode;
    std::array<uint8_t, 4>& bytes = m_OptionBytesA[static_cast<size_t>(index)];
    if (ar.IsStoring())
    {
        // Packed in a copy, so that storing leaves the mode in memory with its low bits and the
        // switches in their bytes.
        LogModeBlock stored = mode;
        stored.m_OptionBits = static_cast<uint16_t>(
            (mode.m_OptionBits & kLowOptionBits) | (((bytes[0] & kAddressOptionBit) != 0 ? 1u : 0u) << kPeriodOptionAt) |
            (((bytes[1] & kAddressOptionBit) != 0 ? 1u : 0u) << kSourceOptionAt) |
            (static_cast<unsigned>(bytes[2] & 0x07) << kAddressSwitchesAt));
        Exchange(ar, stored);
        return;
    }
    Exchange(ar, mode);
    const unsigned bits = mode.m_OptionBits;
    bytes = {static_cast<uint8_t>(kAlwaysOptionBit | (((bits >> kPeriodOptionAt) & 1u) != 0 ? kAddressOptionBit : 0)),
             static_cast<uint8_t>(kAlwaysOptionBit | (((bits >> kSourceOptionAt) & 1u) != 0 ? kAddressOptionBit : 0)),
             static_cast<uint8_t>((bits >> kAddressSwitchesAt) & 0x07), 0};
    mode.m_OptionBits = static_cast<uint16_t>(bits & kLowOptionBits);
}

bool CLoggingSettingsCodec420::SerializeEntry(CArchive& ar, int index)
{
    LogSectionImage& entry = m_Groups[static_cast<size_t>(index)];
    if (!ar.IsStoring())
    {
        // Cleared before loading, because an entry not in use ends after its head and would
        // otherwise keep the data of an earlier load.
        entry = LogSectionImage();
        m_OptionBytesA[static_cast<size_t>(index)] = {};
    }
    Exchange(ar, entry.m_Head);
    if (!entry.m_Head.IsInUse())
        return true;
    Exchange(ar, entry.m_ItemOffsets);
    ExchangeMode(ar, index);
    Exchange(ar, entry.m_Address1);
    Exchange(ar, entry.m_Address2);
    Exchange(ar, entry.m_Sources);
    Exchange(ar, entry.m_Output);
    // The seventh auxiliary address is stored here, ahead of the signals; the first six follow
    // only after the file names.
    Exchange(ar, entry.m_AuxiliaryAddresses[6]);
    Exchange(ar, entry.m_Signals[0].m_Address);
    Exchange(ar, entry.m_Signals[1].m_Address);
    entry.m_FileNames.Serialize(ar);
    Exchange(ar, entry.m_Auxiliary);
    ExchangeFirst(ar, entry.m_AuxiliaryAddresses, 6);
    // The head keeps the index of the last item, so the number of items is one more: index 0 means
    // one item.
    return ExchangeItems(ar, entry.m_Items, entry.m_Head.m_LastItem + 1u);
}

bool CLoggingSettingsCodec420::SerializeOperationLog(CArchive& ar)
{
    LogSectionImage& log = m_OperationLog;
    if (!ar.IsStoring())
        log = LogSectionImage();
    Exchange(ar, log.m_Head);
    // A log of kind 0 is only a head in the file. The rest of the head is zeroed in memory after
    // the exchange, when storing as well.
    if (log.m_Head.m_Kind == 0)
    {
        log.m_Head = LogSectionHead{0, 0, 0};
        return true;
    }
    Exchange(ar, log.m_ItemOffsets);
    Exchange(ar, log.m_Mode);
    Exchange(ar, log.m_Address1);
    Exchange(ar, log.m_Address2);
    Exchange(ar, log.m_Sources);
    Exchange(ar, log.m_Output);
    // The tail is split: three addresses stand before the file names and the remaining ones after
    // the auxiliary block.
    ExchangeFirst(ar, m_OperationLogTail, kOutputAddresses);
    log.m_FileNames.Serialize(ar);
    Exchange(ar, log.m_Auxiliary);
    for (size_t a = kOutputAddresses; a < m_OperationLogTail.size(); ++a)
        Exchange(ar, m_OperationLogTail[a]);
    return ExchangeItems(ar, log.m_Items, LogSectionImage::kOperationLogItems);
}

bool CLoggingSettingsCodec420::SerializeAlarmLog(CArchive& ar)
{
    AlarmLogImage& alarm = m_AlarmLog;
    Exchange(ar, alarm.m_ItemOffsets);
    Exchange(ar, alarm.m_Head);
    // Checked before the count sizes the vectors below, so a damaged file cannot ask for more
    // groups than the limit.
    if (alarm.m_Head.m_GroupCount > kMaxAlarmGroups)
        return false;
    // the first, second, fourth and third alarm addresses
    for (size_t a : {0u, 1u, 3u, 2u})
        Exchange(ar, alarm.m_Addresses[a]);
    Exchange(ar, alarm.m_Flags);
    Exchange(ar, alarm.m_Output1);
    ExchangeFirst(ar, alarm.m_OutputAddresses1, kOutputAddresses);
    alarm.m_FileNames1.Serialize(ar);
    Exchange(ar, alarm.m_Output2);
    ExchangeFirst(ar, alarm.m_OutputAddresses2, kOutputAddresses);
    alarm.m_FileNames2.Serialize(ar);
    if (!ar.IsStoring())
    {
        // the 4.10 conversion takes the outputs' switches from its own quads
        m_AlarmOutputBytes1 = {alarm.m_Output1.m_Byte4, alarm.m_Output1.m_Byte5, alarm.m_Output1.m_Byte7, 0};
        m_AlarmOutputBytes2 = {alarm.m_Output2.m_Byte4, alarm.m_Output2.m_Byte5, 4, 0};
    }
    const size_t groups = alarm.m_Head.m_GroupCount;
    const size_t perGroup = static_cast<size_t>(alarm.m_Head.AddressesPerGroup());
    if (!ar.IsStoring())
    {
        alarm.m_Groups.assign(groups, AlarmGroupHead());
        alarm.m_GroupAddresses.assign(groups * perGroup, UsedTagEntry());
        alarm.m_ItemWords.assign(groups * AlarmLogImage::kItemsPerGroup, AlarmItemWords());
    }
    // When storing, the vectors must agree with the head: 2 groups of 3 addresses need exactly 6
    // group addresses. A mismatch returns false after the earlier parts have gone to the archive,
    // and Serialize then reports 0.
    if (alarm.m_Groups.size() != groups || alarm.m_GroupAddresses.size() != groups * perGroup ||
        alarm.m_ItemWords.size() != groups * AlarmLogImage::kItemsPerGroup)
        return false;
    // each channel's unit, then its addresses
    for (size_t g = 0; g < groups; ++g)
    {
        Exchange(ar, alarm.m_Groups[g]);
        for (size_t a = 0; a < perGroup; ++a)
            Exchange(ar, alarm.m_GroupAddresses[g * perGroup + a]);
    }
    // The item words of all groups follow in one run after the last group's addresses, not group
    // by group.
    for (AlarmItemWords& words : alarm.m_ItemWords)
        Exchange(ar, words);
    return ExchangeItems(ar, alarm.m_Texts, AlarmLogImage::kTextItems);
}

} // namespace ser420
