/*
 * Fits the logging-settings image to one LoggingBuildRow in both directions. On writing,
 * ClearUnstored runs over an image already converted from the settings, blanks what the row leaves
 * out, then sets the output sizes and item offsets again. On reading, the constructor copies the
 * affected settings before the conversion and PutBack returns them after it, so one object has to
 * span the conversion. Both directions test the same row flags, so a field blanked in one needs
 * its counterpart in the other.
 */
#include "Records/Settings/LoggingRowFilter.h"

#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/LoggingAlarmLogConversion.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/LoggingTagAddress.h"

namespace
{
constexpr uint8_t kAddressOptionBit = 0x08;
constexpr uint8_t kThirdExtensionBit = 0x20; // the fourth output's option, in the output's option bits
constexpr uint8_t kSecondValueOnlyBit = 0x01;
constexpr size_t kFourthOutput = 1;
constexpr size_t kSecondValueSlot = 3;
constexpr size_t kExtraAddress = 6;
constexpr int kSlots = CLoggingSettingsCodec470::kGroupCount;

// Adds the padded sizes of both names, an absent one counting 0, without the 4 bytes of size words
// that TextPair::StoredSize includes.
uint32_t NameBytes(const TextPair& names)
{
    return static_cast<uint32_t>(names.m_FirstSize) + names.m_SecondSize;
}

// The extension is the entry at index 1 of the four output addresses and both signals; the other
// three addresses stay.
void ClearExtension(std::array<UsedTagEntry, 4>& addresses, std::array<TaggedAddress, 2>& signals)
{
    addresses[kFourthOutput] = UsedTagEntry();
    signals = {};
}

// The members as pointers, to const members for a const record.
template <class Settings> auto ExtensionWords(Settings& s)
{
    // This order is the layout of Output::extension. Of and PutBack both go through this list, so
    // the two cannot disagree, but a member added here needs the array's size of 8 raised as well.
    return std::array{&s.m_OutputOption4, &s.m_OutputTag4,     &s.m_Signal1Enabled, &s.m_Signal1Tag,
                      &s.m_Signal1Width,  &s.m_Signal2Enabled, &s.m_Signal2Tag,     &s.m_Signal2Width};
}

template <class Settings> auto OutputWords(Settings& s)
{
    return std::array{&s.m_FileName1Enabled, &s.m_FileName2Enabled, &s.m_OutputOption2, &s.m_OutputOption3,
                      &s.m_OutputTag1,       &s.m_OutputTag2,       &s.m_OutputTag3};
}

template <size_t Count> void TakeWords(const std::array<const uint32_t*, Count>& from, std::array<uint32_t, Count>& to)
{
    for (size_t i = 0; i < Count; ++i)
        to[i] = *from[i];
}

template <size_t Count> void GiveWords(const std::array<uint32_t, Count>& from, const std::array<uint32_t*, Count>& to)
{
    for (size_t i = 0; i < Count; ++i)
        *to[i] = from[i];
}
} // namespace

// One template serves the group entries, the operation log and the alarm log, because their
// settings share these member names. The const record makes the lists hold const pointers, which
// TakeWords needs.
template <class Settings> LoggingRowFilter::Output LoggingRowFilter::Output::Of(const Settings& s)
{
    Output kept;
    TakeWords(ExtensionWords(s), kept.extension);
    TakeWords(OutputWords(s), kept.flagsAndAddresses);
    kept.name1 = s.m_FileName1;
    kept.name2 = s.m_FileName2;
    return kept;
}

template <class Settings>
void LoggingRowFilter::Output::PutBack(Settings& s, bool extensionKept, bool namesKept, bool flagsKept) const
{
    // flagsKept stands for the whole output, so it brings back the extension and the names too,
    // whatever the other two arguments say.
    if (extensionKept || flagsKept)
        GiveWords(extension, ExtensionWords(s));
    if (namesKept || flagsKept)
    {
        s.m_FileName1 = name1;
        s.m_FileName2 = name2;
    }
    if (flagsKept)
        GiveWords(flagsAndAddresses, OutputWords(s));
}

void LoggingRowFilter::ClearUnstored(const LoggingBuildRow& row, ProjectSettingsBundle& bundle,
                                     CLoggingSettingsCodec470& image, const std::array<CString, 2>& alarmNames)
{
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    // An unused slot is skipped, as nothing but its head is stored.
    for (int g = 0; g < kSlots && g < list.m_Entries.GetSize(); ++g)
        if (image.m_Groups[static_cast<size_t>(g)].m_Head.IsInUse())
            ClearEntry(row, list.m_Entries[g], image.m_Groups[static_cast<size_t>(g)]);
    // One bit set is shared by the entries, so it is blanked once here, while ClearEntry blanks
    // the address slot that an entry's bit refers to.
    if (!row.extraTag)
        image.m_GroupBits = EntryBitSet();
    if (image.m_OperationLog.m_Head.m_Kind != 0)
        ClearOperationLog(row, image.m_OperationLog);
    ClearAlarmLog(row, bundle.m_CellTable, alarmNames, image.m_AlarmLog);
}

// Column k of the settings is text item k + 1 of the image: with five items, columns 0 to 2 are
// items 1 to 3, and the first and last items are left alone.
void LoggingRowFilter::ClearEntry(const LoggingBuildRow& row, const LogSettings& entry, LogSectionImage& image)
{
    if (!row.outputNames)
        image.m_FileNames = TextPair();
    if (!row.extensionGroups)
    {
        ClearExtension(image.m_OutputAddresses, image.m_Signals);
        // The cast keeps the inverted mask to 8 bits: option bits 0x38 with the mask 0xDF leave
        // 0x18, so bits 3 and 4 survive.
        image.m_Output.m_OptionBits &= static_cast<uint8_t>(~kThirdExtensionBit);
    }
    if (!row.extraTag)
        image.m_AuxiliaryAddresses[kExtraAddress] = UsedTagEntry();
    // Without the later rule the second value is an address whenever the values are.
    if (!row.slot2ConstantWithSwitch)
        image.m_AuxiliaryAddresses[kSecondValueSlot] = entry.m_AuxValuesTagged == 1
                                                           ? LoggingTagAddress::GetTagAddress(entry.m_AuxValue2Tag)
                                                           : LoggingTagAddress::ValueField16(entry.m_AuxValue2);
    // Only the option bit goes: a flags byte of 0x0A becomes 0x02.
    if (!row.addressOptionFlags)
    {
        image.m_Flags1.m_Bits &= static_cast<uint8_t>(~kAddressOptionBit);
        image.m_Flags2.m_Bits &= static_cast<uint8_t>(~kAddressOptionBit);
    }
    // A column without a name stays without one (the title item and the header are not columns).
    if (!row.namesUnnamedColumns && entry.m_NumericColumnNames != 1)
        for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 2 < image.m_Items.size(); ++k)
            if (entry.m_LogItems[k].m_ItemName.IsEmpty())
                image.m_Items[static_cast<size_t>(k) + 1].SetText(CString());
    // Has to follow the blanking of the names: with a base of 68 and names of 8 and 12 bytes the
    // size is 88, without names it is 68.
    image.m_Output.m_Size = row.recordSizeBase + NameBytes(image.m_FileNames);
    LoggingGroupConversion::FillItemOffsets(image);
}

void LoggingRowFilter::ClearOperationLog(const LoggingBuildRow& row, LogSectionImage& log)
{
    // The default size in the fresh head does not last, since the size is assigned again below.
    if (!row.operationLogOutput)
    {
        log.m_Output = LogTextHead();
        log.m_OutputAddresses = {};
    }
    // Either reason is enough: a row without this output drops its names even if it stores names
    // for the groups.
    if (!row.outputNames || !row.operationLogOutput)
        log.m_FileNames = TextPair();
    if (!row.extensionGroups)
    {
        ClearExtension(log.m_OutputAddresses, log.m_Signals);
        log.m_Output.m_OptionBits &= static_cast<uint8_t>(~kThirdExtensionBit);
    }
    log.m_Output.m_Size = row.recordSizeBase + NameBytes(log.m_FileNames);
    LoggingGroupConversion::FillItemOffsets(log);
}

void LoggingRowFilter::ClearAlarmLog(const LoggingBuildRow& row, CellTableSetting& alarms,
                                     const std::array<CString, 2>& alarmNames, AlarmLogImage& image)
{
    // The conversion may have put a default name into the settings themselves, so the names from
    // before it go back into the bundle while the image loses its own.
    if (!row.outputNames)
    {
        image.m_FileNames1 = TextPair();
        image.m_FileNames2 = TextPair();
        // no default name either
        alarms.m_FileName1 = alarmNames[0];
        alarms.m_FileName2 = alarmNames[1];
    }
    if (!row.extensionGroups)
    {
        ClearExtension(image.m_OutputAddresses1, image.m_Signals1);
        ClearExtension(image.m_OutputAddresses2, image.m_Signals2);
        image.m_Output2.m_Byte5 &= static_cast<uint8_t>(~kThirdExtensionBit);
    }
    if (!row.exclusiveChoice)
        image.m_Output1.m_Byte7 = 0;
    // Each record counts its own pair of names, so both sizes wait until the pairs are final.
    image.m_Output1.m_Size = row.recordSizeBase + NameBytes(image.m_FileNames1);
    image.m_Output2.m_Size = row.recordSizeBase + NameBytes(image.m_FileNames2);
    LoggingAlarmLogConversion::FillItemOffsets(image);
}

// Holds the row by reference, so the row has to outlive this object. The settings are copied
// whatever the row stores; PutBack decides which copies are used.
LoggingRowFilter::LoggingRowFilter(const LoggingBuildRow& row, const ProjectSettingsBundle& bundle,
                                   CLoggingSettingsCodec470& image)
    : m_row(row)
{
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    const LogSettings fresh;
    for (int g = 0; g < kSlots; ++g)
    {
        // A slot beyond the table keeps the defaults of a new entry. If the table has 2 entries
        // and the conversion adds a third, PutBack finds those defaults at index 2.
        const LogSettings& entry = g < list.m_Entries.GetSize() ? list.m_Entries[g] : fresh;
        Entry kept{Output::Of(entry), entry.m_PeriodOption, entry.m_SourceOption, entry.m_GroupBitEnabled,
                   entry.m_GroupBitTag, {}};
        for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
            kept.sourceOptionCopies.push_back(entry.m_LogItems[k].m_SourceOptionCopy);
        m_entries.push_back(kept);
    }
    m_operationLog = Output::Of(bundle.m_OperationLogSettings);
    m_alarmLog = Output::Of(bundle.m_CellTable);
    m_orderFlagA = bundle.m_CellTable.m_OrderFlagA;
    m_orderFlagB = bundle.m_CellTable.m_OrderFlagB;
    // Leaves m_extensionBits empty, which tells PutBack that no bits were masked.
    if (row.slot2ConstantWithSwitch)
        return;
    // The later reading takes the second value as an address only without the first flag; here it is
    // one whenever the values are, so the flag is out of its way until it is put back.
    for (LogSectionImage& group : image.m_Groups)
    {
        // Saved for unused groups too, so that the position in the vector equals the group's
        // index.
        m_extensionBits.push_back(group.m_Auxiliary.m_SecondBits);
        group.m_Auxiliary.m_SecondBits &= static_cast<uint8_t>(~kSecondValueOnlyBit);
    }
}

// Expects the same image the constructor was given, now converted, because the masked bits are
// restored into it by index.
void LoggingRowFilter::PutBack(CLoggingSettingsCodec470& image, ProjectSettingsBundle& bundle) const
{
    LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < kSlots && g < list.m_Entries.GetSize(); ++g)
    {
        LogSectionImage& group = image.m_Groups[static_cast<size_t>(g)];
        // Comes before the in-use test and before m_AuxFlag1 is read from this byte below.
        if (!m_extensionBits.empty())
            group.m_Auxiliary.m_SecondBits = m_extensionBits[static_cast<size_t>(g)];
        if (!group.m_Head.IsInUse())
            continue;
        LogSettings& entry = list.m_Entries[g];
        const Entry& kept = m_entries[static_cast<size_t>(g)];
        // No row flag covers a group's own output flags and addresses, so the last argument is
        // false and they stay as the conversion set them.
        kept.output.PutBack(entry, !m_row.extensionGroups, !m_row.outputNames, false);
        if (!m_row.addressOptionFlags)
        {
            entry.m_PeriodOption = kept.periodOption;
            entry.m_SourceOption = kept.sourceOption;
            // The file may bring more items than there were before. With 3 copies kept and 5 items
            // read, items 3 and 4 get the default of a new item.
            for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
                entry.m_LogItems[k].m_SourceOptionCopy = static_cast<size_t>(k) < kept.sourceOptionCopies.size()
                                                             ? kept.sourceOptionCopies[static_cast<size_t>(k)]
                                                             : LogItemSetting().m_SourceOptionCopy;
        }
        if (!m_row.extraTag)
        {
            entry.m_GroupBitEnabled = kept.groupBitEnabled;
            entry.m_GroupBitTag = kept.groupBitTag;
        }
        // The conversion saw this bit cleared, so the setting is taken here from the restored
        // byte.
        if (!m_row.slot2ConstantWithSwitch)
            entry.m_AuxFlag1 = LoggingCardOutput::FlagOf(group.m_Auxiliary.m_SecondBits, 0);
    }
    // An empty section left the settings as they were, so there is nothing to undo. For a row
    // without this output, all that was kept goes back.
    if (image.m_OperationLog.m_Head.m_Kind != 0)
        m_operationLog.PutBack(bundle.m_OperationLogSettings, !m_row.extensionGroups, !m_row.outputNames,
                               !m_row.operationLogOutput);
    CellTableSetting& alarms = bundle.m_CellTable;
    m_alarmLog.PutBack(alarms, !m_row.extensionGroups, !m_row.outputNames, false);
    // Writing zeroes m_Byte7 for such a row, so what the conversion made of it gives way to the
    // earlier order flags.
    if (!m_row.exclusiveChoice)
    {
        alarms.m_OrderFlagA = m_orderFlagA;
        alarms.m_OrderFlagB = m_orderFlagB;
    }
}
