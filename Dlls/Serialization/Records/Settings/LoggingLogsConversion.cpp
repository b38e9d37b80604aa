#include "Records/Settings/LoggingLogsConversion.h"

#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/LoggingHeaderTexts.h"

namespace
{
using LoggingTagAddress::AddressWhen;
using LoggingTagAddress::GetTagAddress;
using LoggingTagAddress::GetTagIdOfAddress;

constexpr uint16_t kOperationLogLastItem = 7;
constexpr uint32_t kUsedWord = 127;
constexpr uint8_t kAlwaysOptionBit = 0x02;
constexpr int kOutputNameBit = 3;
constexpr int kOperationLogNames = 7;
constexpr int kOutputNames = 6;

const auto Bit = &LoggingCardOutput::Bit;
const auto FlagOf = &LoggingCardOutput::FlagOf;

const auto CardOf = &LoggingCardOutput::OfSection;

// A name item: the number with an empty text when numeric, else the text.
LogTextItem NameItem(bool numeric, uint16_t number, const CString& text)
{
    LogTextItem item;
    if (numeric)
        item.m_Number = number;
    else
        item.SetText(text);
    return item;
}

template <size_t Count>
void ImportNames(const LogTextItemList& items, bool numeric, std::array<uint16_t, Count>& numbers,
                 std::array<CString, Count>& names)
{
    for (size_t i = 0; i < Count && i < items.size(); ++i)
    {
        names[i] = items[i].m_Text;
        numbers[i] = numeric ? items[i].m_Number : 1;
    }
}

uint32_t LargeOptionsSetting::* const kOperationLogTags[] = {
    &LargeOptionsSetting::m_OpLogTag1, &LargeOptionsSetting::m_OpLogTag2, &LargeOptionsSetting::m_OpLogTag3,
    &LargeOptionsSetting::m_OpLogTag4};
uint32_t LargeOptionsSetting::* const kOperationLogFlags[] = {
    &LargeOptionsSetting::m_OpLogTag1Enabled, &LargeOptionsSetting::m_OpLogTag2Enabled,
    &LargeOptionsSetting::m_OpLogTag3Enabled, &LargeOptionsSetting::m_OpLogTag4Enabled};
constexpr int kOperationLogTagCount = 4;
} // namespace

void LoggingLogsConversion::ExportGeneral(const ProjectSettingsBundle& bundle,
                                          CLoggingSettingsCodec470& image)
{
    const ProjectSettings& project = bundle.m_Settings;
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    const LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    const ManyTextSetting& names = log.m_Texts;
    image.m_SizeValues.m_Values = {project.m_LinkAreaSizes[0],
                                   project.m_LinkAreaSizes[1],
                                   bundle.m_CellTable.m_AlarmLogEntryCount,
                                   project.m_LogSampleCount,
                                   project.m_OperationLogEntryCount,
                                   0};
    image.m_LoggingListAddress = GetTagAddress(list.m_ListTag);
    image.m_OperationLogAddress = GetTagAddress(log.m_OpLogGeneralTag);
    image.m_HeadOptions.m_Flag = CLoggingSettingsCodec470::FlagToByte(static_cast<int32_t>(list.m_ListFlag2));
    image.m_HeadOptions.m_Bits = static_cast<uint8_t>(1u | Bit(list.m_ListFlag1, 1) | Bit(log.m_OpLogGeneralOption, 2) |
                                                      Bit(names.m_OutputNamesNumeric, 3));
    image.m_HeadOptions.m_SecondFlag =
        CLoggingSettingsCodec470::FlagToByte(static_cast<int32_t>(log.m_OpLogMarker));
    image.m_OutputNames.clear();
    for (int k = 0; k < kOutputNames; ++k)
        image.m_OutputNames.push_back(log.m_OutputNameEnabled[k] == 1
                                          ? NameItem(names.m_OutputNamesNumeric == 1, names.m_OutputNumbers[k],
                                                     names.m_OutputNames[k])
                                          : LogTextItem());
}

void LoggingLogsConversion::ImportGeneral(const CLoggingSettingsCodec470& image,
                                          ProjectSettingsBundle& bundle)
{
    ProjectSettings& project = bundle.m_Settings;
    LogSettingsTable& list = bundle.m_LoggingSettings;
    LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    const std::array<uint16_t, 6>& values = image.m_SizeValues.m_Values;
    project.m_LinkAreaSizes = {values[0], values[1]};
    bundle.m_CellTable.m_AlarmLogEntryCount = values[2];
    list.m_AlarmLogEntryCount = values[2];
    project.m_LogSampleCount = values[3];
    project.m_OperationLogEntryCount = values[4];
    list.m_ListTag = GetTagIdOfAddress(image.m_LoggingListAddress);
    log.m_OpLogGeneralTag = GetTagIdOfAddress(image.m_OperationLogAddress);
    list.m_ListFlag2 = image.m_HeadOptions.m_Flag == 1 ? 1 : 0;
    const uint32_t bits = image.m_HeadOptions.m_Bits;
    project.m_ProjectLogFlag = FlagOf(bits, 0);
    list.m_ListFlag0 = FlagOf(bits, 0);
    list.m_ListFlag1 = FlagOf(bits, 1);
    log.m_OpLogGeneralOption = FlagOf(bits, 2);
    log.m_Texts.m_OutputNamesNumeric = FlagOf(bits, 3);
    log.m_OpLogMarker = image.m_HeadOptions.m_SecondFlag == 1 ? 1 : 0;
    ImportNames(image.m_OutputNames, log.m_Texts.m_OutputNamesNumeric == 1, log.m_Texts.m_OutputNumbers,
                log.m_Texts.m_OutputNames);
}

void LoggingLogsConversion::ExportOperationLog(const ProjectSettingsBundle& bundle,
                                               const LoggingHeaderTexts& texts,
                                               CLoggingSettingsCodec470& image)
{
    const LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    LogSectionImage& block = image.m_OperationLog;
    block = LogSectionImage();
    block.m_Head = LogSectionHead{0, 0, 0};
    if (log.m_OpLogEnabled != 1)
        return;
    block.m_Head = LogSectionHead{static_cast<uint8_t>(log.m_OpLogMode == 1 ? 2 : 1), 0, kOperationLogLastItem};
    block.m_Mode.m_OptionBits =
        static_cast<uint16_t>(1u | Bit(log.m_OpLogTag1Enabled, 1) | Bit(log.m_OpLogTag2Enabled, 2) |
                              Bit(log.m_OpLogTag3Enabled, 3) | Bit(log.m_OpLogTag4Enabled, 4) |
                              Bit(log.m_Texts.m_OperationLogNamesNumeric, 5));
    block.m_Mode.m_Value1 = static_cast<uint16_t>(log.m_OpLogTag4Enabled == 1 ? log.m_OpLogValueA : 0);
    block.m_Mode.m_Value2 = static_cast<uint16_t>(log.m_OpLogTag3Enabled == 1 ? log.m_OpLogValueB : 0);
    block.m_Mode.m_Word = kUsedWord;
    for (int k = 0; k < kOutputNames; ++k)
        block.m_Mode.m_ModeBits |= Bit(log.m_OutputNameEnabled[k], kOutputNameBit + k);
    block.m_Address1 = AddressWhen(log.m_OpLogMode, log.m_OpLogModeTag);
    block.m_Flags1.m_Bits = kAlwaysOptionBit;
    block.m_Flags2.m_Bits = kAlwaysOptionBit;
    for (int i = 0; i < kOperationLogTagCount; ++i)
        block.m_Sources[i + 1] = AddressWhen(log.*kOperationLogFlags[i], log.*kOperationLogTags[i]);
    LoggingCardOutput::Export(log, CardOf(block), false,
                              log.m_FileName1Enabled == 1 ? texts.WithSuffix(log.m_FileName1) : CString(),
                              log.m_FileName2Enabled == 1 ? texts.WithSuffix(log.m_FileName2) : CString());
    block.m_Auxiliary = FlagQuad{0, 0, 0, 0};
    for (int i = 0; i < kOperationLogNames; ++i)
        block.m_Items.push_back(NameItem(log.m_Texts.m_OperationLogNamesNumeric == 1,
                                         log.m_Texts.m_OperationLogNumbers[i], log.m_Texts.m_OperationLogNames[i]));
    LogTextItem header;
    header.SetText(texts.TwoLineHeader("OPERATION_LOG_HEADER", "OperationLogData"));
    block.m_Items.push_back(header);
    LoggingGroupConversion::FillItemOffsets(block);
}

void LoggingLogsConversion::ImportOperationLog(const CLoggingSettingsCodec470& image,
                                               const LoggingHeaderTexts& texts, ProjectSettingsBundle& bundle)
{
    LogSectionImage block(image.m_OperationLog);
    if (block.m_Head.m_Kind == 0)
        return;
    LargeOptionsSetting& log = bundle.m_OperationLogSettings;
    log.m_OpLogEnabled = 1;
    if (block.m_Head.m_Kind == 1 || block.m_Head.m_Kind == 2)
        log.m_OpLogMode = block.m_Head.m_Kind - 1u;
    const uint32_t options = block.m_Mode.m_OptionBits;
    for (int i = 0; i < kOperationLogTagCount; ++i)
        log.*kOperationLogFlags[i] = FlagOf(options, i + 1);
    log.m_Texts.m_OperationLogNamesNumeric = FlagOf(options, 5);
    log.m_OpLogValueA = block.m_Mode.m_Value1;
    log.m_OpLogValueB = block.m_Mode.m_Value2;
    for (int k = 0; k < kOutputNames; ++k)
        log.m_OutputNameEnabled[k] = FlagOf(block.m_Mode.m_ModeBits, kOutputNameBit + k);
    log.m_OpLogModeTag = GetTagIdOfAddress(block.m_Address1);
    if (log.m_OpLogModeTag != 0)
        log.m_OpLogMode = 1;
    for (int i = 0; i < kOperationLogTagCount; ++i)
    {
        log.*kOperationLogTags[i] = GetTagIdOfAddress(block.m_Sources[i + 1]);
        if (log.*kOperationLogTags[i] != 0)
            log.*kOperationLogFlags[i] = 1;
    }
    LoggingCardOutput::Import(log, CardOf(block), false, texts);
    ImportNames(block.m_Items, log.m_Texts.m_OperationLogNamesNumeric == 1, log.m_Texts.m_OperationLogNumbers,
                log.m_Texts.m_OperationLogNames);
}

void LoggingLogsConversion::ExportConditions(const ProjectSettingsBundle& bundle,
                                             CLoggingSettingsCodec470& image)
{
    image.m_Conditions.clear();
    const auto& entries = bundle.m_EntryTableSetting.m_Options;
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        OptionsSetting entry(entries[i]);
        ConditionListEntry stored;
        stored.m_Address = GetTagAddress(entry.EntryTag());
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
        {
            AddressSetBlock& half = stored.m_Conditions[static_cast<size_t>(h)];
            half.m_Flag = CLoggingSettingsCodec470::FlagToByte(static_cast<int32_t>(entry.CondEnabled(h)));
            half.m_Bits = static_cast<uint8_t>(Bit(entry.CondFlag0(h), 0) | Bit(entry.CondTagged(h), 1));
            half.m_Code =
                CLoggingSettingsCodec470::EncodeItemFormat(static_cast<int32_t>(entry.CondDataType(h)), 0);
            half.m_Bits2 = static_cast<uint8_t>(1u | Bit(entry.CondFlag1(h), 1) | Bit(entry.CondFlag2(h), 2));
            for (int t = 1; t <= 4; ++t)
                half.m_Slots[static_cast<size_t>(t - 1)] = GetTagAddress(entry.CondTag(h, t));
            for (int v = 5; v <= 7; ++v)
            {
                UsedTagEntry& slot = half.m_Slots[static_cast<size_t>(v - 1)];
                if (entry.CondTagged(h) == 1)
                    slot = GetTagAddress(entry.CondTag(h, v));
                else if (entry.CondTagged(h) == 0)
                    slot = LoggingTagAddress::ValueField32(entry.CondValue(h, v));
            }
        }
        image.m_Conditions.push_back(stored);
    }
}

void LoggingLogsConversion::ImportConditions(const CLoggingSettingsCodec470& image,
                                             ProjectSettingsBundle& bundle)
{
    auto& entries = bundle.m_EntryTableSetting.m_Options;
    entries.RemoveAll();
    for (const ConditionListEntry& stored : image.m_Conditions)
    {
        OptionsSetting entry;
        entry.EntryTag() = GetTagIdOfAddress(stored.m_Address);
        for (int h = 0; h < OptionsSetting::kConditionHalves; ++h)
        {
            const AddressSetBlock& half = stored.m_Conditions[static_cast<size_t>(h)];
            entry.CondEnabled(h) = half.m_Flag == 1 ? 1 : 0;
            entry.CondFlag0(h) = FlagOf(half.m_Bits, 0);
            entry.CondTagged(h) = FlagOf(half.m_Bits, 1);
            entry.CondDataType(h) =
                static_cast<uint32_t>(CLoggingSettingsCodec470::DecodeItemFormat(half.m_Code));
            entry.CondFlag1(h) = FlagOf(half.m_Bits2, 1);
            entry.CondFlag2(h) = FlagOf(half.m_Bits2, 2);
            for (int t = 1; t <= 4; ++t)
                entry.CondTag(h, t) = GetTagIdOfAddress(half.m_Slots[static_cast<size_t>(t - 1)]);
            for (int v = 5; v <= 7; ++v)
            {
                const UsedTagEntry& slot = half.m_Slots[static_cast<size_t>(v - 1)];
                if (entry.CondTagged(h) == 1)
                    entry.CondTag(h, v) = GetTagIdOfAddress(slot);
                else
                    entry.CondValue(h, v) = LoggingTagAddress::ValueOf32(slot);
            }
        }
        entries.Add(entry);
    }
}
