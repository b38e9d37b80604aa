#include "Records/Settings/LoggingGroupConversion.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/LogSettings.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "UiText.h"

namespace
{
using LoggingTagAddress::AddressWhen;
using LoggingTagAddress::GetTagAddress;
using LoggingTagAddress::GetTagIdOfAddress;

constexpr uint32_t kUsedWord = 127;
constexpr uint8_t kAlwaysOptionBit = 0x02;
constexpr uint32_t kBareRecordSize = 240; // from the record's fifth byte to its first item
constexpr uint32_t kHeadSize = 4;
constexpr int kMethodCount = 3;
constexpr uint32_t kSixteenBits = 0xFFFF;

const auto Bit = &LoggingCardOutput::Bit;
const auto FlagOf = &LoggingCardOutput::FlagOf;

const auto CardOf = &LoggingCardOutput::OfSection;

LogTextItem TextItem(const CString& text, uint8_t format = 0)
{
    LogTextItem item;
    item.SetText(text);
    item.m_Format = format;
    return item;
}

LogTextItem NumberItem(uint32_t number, uint8_t format = 0)
{
    LogTextItem item;
    item.m_Format = format;
    item.m_Number = static_cast<uint16_t>(number);
    return item;
}
} // namespace

void LoggingGroupConversion::Export(const LogSettings& entry, int group, const LoggingHeaderTexts& texts,
                                    LogSectionImage& image, EntryBitSet& groupBits)
{
    image = LogSectionImage();
    image.m_Head = LogSectionHead{0, 0, 0};
    if (entry.m_LoggingCode != 0)
        return;
    const uint32_t number = texts.HeaderNumber(entry.m_LoggingNumber, group);
    image.m_Head.m_Kind = static_cast<uint8_t>(CLoggingSettingsCodec470::LoggingCodeToRecord(0, 0));
    image.m_Head.m_LastItem = static_cast<uint16_t>(entry.m_LogItems.GetSize() + 1);
    ExportSampling(entry, image);
    ExportCardOutput(entry, group, texts, image);
    ExportAuxiliary(entry, image);
    uint32_t entriesWithLastAddress = groupBits.m_Bits;
    CLoggingSettingsCodec470::SetDWordBit(entriesWithLastAddress, static_cast<unsigned>(group - 1),
                                          entry.m_GroupBitEnabled == 1 ? 1 : 0);
    groupBits.m_Bits = entriesWithLastAddress;
    ExportItems(entry, texts.GroupHeader(entry, number), image);
    FillItemOffsets(image);
}

void LoggingGroupConversion::ExportCardOutput(const LogSettings& entry, int group, const LoggingHeaderTexts& texts,
                                              LogSectionImage& image)
{
    LoggingCardOutput::Export(entry, CardOf(image), true,
                              FileName(entry.m_FileName1Enabled, entry.m_FileName1, TXT_UI_SER_LOGGING_FILE_1, group, texts),
                              FileName(entry.m_FileName2Enabled, entry.m_FileName2, TXT_UI_SER_LOGGING_FILE_2, group, texts));
}

void LoggingGroupConversion::ExportSampling(const LogSettings& entry, LogSectionImage& image)
{
    LogModeBlock& mode = image.m_Mode;
    mode.m_OptionBits = static_cast<uint16_t>(Bit(entry.m_Control1Enabled, 1) | Bit(entry.m_Control2Enabled, 2) |
                                              Bit(entry.m_Control3Enabled, 3) | Bit(entry.m_Control4Enabled, 4) |
                                              Bit(entry.m_NumericColumnNames, 5));
    mode.m_Value1 = static_cast<uint16_t>(entry.m_Control4Value);
    mode.m_Value2 = static_cast<uint16_t>(entry.m_Control3Value);
    mode.m_Word = kUsedWord;
    mode.m_ModeBits = entry.m_SamplingMethod < kMethodCount ? 1u << entry.m_SamplingMethod : 0u;
    image.m_Flags1.m_Bits = static_cast<uint8_t>(kAlwaysOptionBit | Bit(entry.m_PeriodOption, 3));
    image.m_Address2 = GetTagAddress(entry.m_SourceTag);
    image.m_Flags2.m_Bits = static_cast<uint8_t>(kAlwaysOptionBit | Bit(entry.m_SourceOption, 3));
    image.m_Sources[0] = entry.m_SamplingMethod != 0 ? GetTagAddress(entry.m_EventTag)
                                                     : LoggingTagAddress::ValueField16(entry.m_SamplingPeriod);
    image.m_Sources[1] = AddressWhen(entry.m_Control1Enabled, entry.m_Control1Tag);
    image.m_Sources[2] = AddressWhen(entry.m_Control2Enabled, entry.m_Control2Tag);
    image.m_Sources[3] = AddressWhen(entry.m_Control3Enabled, entry.m_Control3Tag);
    image.m_Sources[4] = AddressWhen(entry.m_Control4Enabled, entry.m_Control4Tag);
}

void LoggingGroupConversion::ExportAuxiliary(const LogSettings& entry, LogSectionImage& image)
{
    FlagQuad& aux = image.m_Auxiliary;
    aux.m_Code = CLoggingSettingsCodec470::FlagToByte(static_cast<int32_t>(entry.m_AuxEnabled));
    aux.m_Bits = static_cast<uint8_t>((entry.m_AuxOff == 0 ? 1u : 0u) | Bit(entry.m_AuxValue1Tagged, 1) |
                                      Bit(entry.m_AuxLimitEnabled, 2));
    aux.m_SecondCode =
        static_cast<uint8_t>(CLoggingSettingsCodec470::ModeToCode(0, static_cast<int32_t>(entry.m_AuxMode)));
    aux.m_SecondBits = static_cast<uint8_t>(Bit(entry.m_AuxFlag1, 0) | Bit(entry.m_AuxFlag2, 1) |
                                            Bit(entry.m_AuxValuesTagged, 2));
    auto valueOrTag = [](bool tagged, uint32_t tag, uint32_t value)
    { return tagged ? GetTagAddress(tag) : LoggingTagAddress::ValueField16(value); };
    std::array<UsedTagEntry, 7>& slots = image.m_AuxiliaryAddresses;
    slots[0] = AddressWhen(entry.m_AuxEnabled, entry.m_AuxTag);
    slots[1] = valueOrTag(entry.m_AuxValue1Tagged == 1, entry.m_AuxValue1Tag, entry.m_AuxValue1);
    slots[2] = AddressWhen(entry.m_AuxMode == 2 ? 1 : 0, entry.m_AuxModeTag);
    slots[3] = valueOrTag(entry.m_AuxValuesTagged == 1 && entry.m_AuxFlag1 != 1, entry.m_AuxValue2Tag,
                          entry.m_AuxValue2);
    slots[4] = valueOrTag(entry.m_AuxValuesTagged == 1, entry.m_AuxValue3Tag, entry.m_AuxValue3);
    slots[5] = AddressWhen(entry.m_AuxLimitEnabled, entry.m_AuxLimitTag);
    slots[6] = AddressWhen(entry.m_GroupBitEnabled, entry.m_GroupBitTag);
}

// The title, one column per logged item, the header: numbers and empty texts with numeric names.
void LoggingGroupConversion::ExportItems(const LogSettings& entry, const CString& header, LogSectionImage& image)
{
    const bool numeric = entry.m_NumericColumnNames == 1;
    image.m_Items.clear();
    image.m_Items.push_back(numeric ? NumberItem(entry.m_TitleNumber) : TextItem(entry.m_TitleText));
    for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
    {
        const LogItemSetting& item = entry.m_LogItems[k];
        const uint8_t format = CLoggingSettingsCodec470::EncodeItemFormat(
            static_cast<int32_t>(item.m_ItemDataType), static_cast<int32_t>(item.m_ItemDisplayFlag));
        CString name = item.m_ItemName;
        if (name.IsEmpty())
            name.Format("Data00%d", k);
        image.m_Items.push_back(numeric ? NumberItem(item.m_ItemNumber, format) : TextItem(name, format));
    }
    image.m_Items.push_back(TextItem(header));
}

CString LoggingGroupConversion::FileName(uint32_t enabled, const CString& name, unsigned defaultText, int group,
                                         const LoggingHeaderTexts& texts)
{
    if (enabled != 1)
        return CString();
    if (!name.IsEmpty())
        return texts.WithSuffix(name);
    CString format;
    FetchUiText(defaultText, format);
    CString named;
    named.Format(format, group);
    return texts.WithSuffix(named);
}

void LoggingGroupConversion::FillItemOffsets(LogSectionImage& image)
{
    uint32_t offset = kBareRecordSize + image.m_FileNames.m_FirstSize + image.m_FileNames.m_SecondSize;
    image.m_ItemOffsets[0] = offset;
    for (size_t i = 0; i + 1 < image.m_Items.size(); ++i)
        offset += image.m_Items[i].StoredSize();
    image.m_ItemOffsets[1] = offset;
}

uint32_t LoggingGroupConversion::StoredSize(const LogSectionImage& image)
{
    if (!image.m_Head.IsInUse())
        return kHeadSize;
    uint32_t size = kHeadSize + kBareRecordSize + image.m_FileNames.m_FirstSize + image.m_FileNames.m_SecondSize;
    for (const LogTextItem& item : image.m_Items)
        size += item.StoredSize();
    return size;
}

void LoggingGroupConversion::Import(const LogSectionImage& image, int group, const EntryBitSet& groupBits,
                                    const LoggingHeaderTexts& texts, LogSettings& entry)
{
    if (!image.m_Head.IsInUse())
        return;
    entry.m_LoggingCode =
        static_cast<uint32_t>(CLoggingSettingsCodec470::LoggingCodeToModel(image.m_Head.m_Kind));
    entry.m_ItemCount = image.m_Head.m_LastItem - 1u;
    ImportSampling(image, entry);
    LogSectionImage source(image);
    LoggingCardOutput::Import(entry, CardOf(source), true, texts);
    ImportAuxiliary(image, entry);
    const uint32_t entriesWithLastAddress = groupBits.m_Bits;
    const unsigned bit = static_cast<unsigned>(group - 1);
    entry.m_GroupBitEnabled =
        static_cast<uint32_t>(CLoggingSettingsCodec470::TestDWordBit(entriesWithLastAddress, bit));
    if (entry.m_GroupBitEnabled == 1)
        entry.m_GroupBitTag = GetTagIdOfAddress(image.m_AuxiliaryAddresses[6]);
    ImportItems(image, entry);
}

void LoggingGroupConversion::ImportSampling(const LogSectionImage& image, LogSettings& entry)
{
    const uint32_t control = image.m_Mode.m_OptionBits;
    entry.m_Control1Enabled = FlagOf(control, 1);
    entry.m_Control2Enabled = FlagOf(control, 2);
    entry.m_Control3Enabled = FlagOf(control, 3);
    entry.m_Control4Enabled = FlagOf(control, 4);
    entry.m_NumericColumnNames = FlagOf(control, 5);
    if (entry.m_Control4Enabled == 1)
        entry.m_Control4Value = image.m_Mode.m_Value1;
    if (entry.m_Control3Enabled == 1)
        entry.m_Control3Value = image.m_Mode.m_Value2;
    for (int method = 0; method < kMethodCount; ++method)
        if (FlagOf(image.m_Mode.m_ModeBits, method) == 1)
            entry.m_SamplingMethod = static_cast<uint32_t>(method);
    entry.m_PeriodOption = FlagOf(image.m_Flags1.m_Bits, 3);
    entry.m_SourceTag = GetTagIdOfAddress(image.m_Address2);
    entry.m_SourceOption = FlagOf(image.m_Flags2.m_Bits, 3);
    if (entry.m_SamplingMethod != 0)
        entry.m_EventTag = GetTagIdOfAddress(image.m_Sources[0]);
    else
        entry.m_SamplingPeriod = LoggingTagAddress::ValueOf16(image.m_Sources[0]) & kSixteenBits;
    uint32_t* const tags[] = {&entry.m_Control1Tag, &entry.m_Control2Tag, &entry.m_Control3Tag, &entry.m_Control4Tag};
    for (int c = 0; c < 4; ++c)
        if (FlagOf(control, c + 1) == 1)
            *tags[c] = GetTagIdOfAddress(image.m_Sources[c + 1]);
}

void LoggingGroupConversion::ImportAuxiliary(const LogSectionImage& image, LogSettings& entry)
{
    const FlagQuad& aux = image.m_Auxiliary;
    entry.m_AuxEnabled = static_cast<uint32_t>(CLoggingSettingsCodec470::ByteToFlag(aux.m_Code));
    entry.m_AuxOff = FlagOf(aux.m_Bits, 0) == 0 ? 1 : 0;
    entry.m_AuxValue1Tagged = FlagOf(aux.m_Bits, 1);
    entry.m_AuxLimitEnabled = FlagOf(aux.m_Bits, 2);
    entry.m_AuxMode = static_cast<uint32_t>(CLoggingSettingsCodec470::CodeToMode(aux.m_SecondCode));
    entry.m_AuxFlag1 = FlagOf(aux.m_SecondBits, 0);
    entry.m_AuxFlag2 = FlagOf(aux.m_SecondBits, 1);
    entry.m_AuxValuesTagged = FlagOf(aux.m_SecondBits, 2);
    const std::array<UsedTagEntry, 7>& slots = image.m_AuxiliaryAddresses;
    if (entry.m_AuxEnabled == 1)
        entry.m_AuxTag = GetTagIdOfAddress(slots[0]);
    auto valueOrTag = [](bool tagged, const UsedTagEntry& slot, uint32_t& tag, uint32_t& value)
    {
        if (tagged)
            tag = GetTagIdOfAddress(slot);
        else
            value = LoggingTagAddress::ValueOf16(slot);
    };
    valueOrTag(entry.m_AuxValue1Tagged == 1, slots[1], entry.m_AuxValue1Tag, entry.m_AuxValue1);
    if (entry.m_AuxMode == 2)
        entry.m_AuxModeTag = GetTagIdOfAddress(slots[2]);
    valueOrTag(entry.m_AuxValuesTagged == 1 && entry.m_AuxFlag1 == 0, slots[3], entry.m_AuxValue2Tag,
               entry.m_AuxValue2);
    valueOrTag(entry.m_AuxValuesTagged == 1, slots[4], entry.m_AuxValue3Tag, entry.m_AuxValue3);
    if (entry.m_AuxLimitEnabled == 1)
        entry.m_AuxLimitTag = GetTagIdOfAddress(slots[5]);
}

void LoggingGroupConversion::ImportItems(const LogSectionImage& image, LogSettings& entry)
{
    const LogTextItemList& items = image.m_Items;
    entry.m_LogItems.RemoveAll();
    for (size_t i = 1; i + 1 < items.size(); ++i)
    {
        LogItemSetting item;
        item.m_ItemDataType =
            static_cast<uint32_t>(CLoggingSettingsCodec470::DecodeItemFormat(items[i].m_Format));
        item.m_ItemDisplayFlag =
            static_cast<uint32_t>(CLoggingSettingsCodec470::DisplayFlagOf(items[i].m_Format));
        item.m_ItemNumber = items[i].m_Number;
        item.m_ItemName = items[i].m_Text;
        item.m_SourceOptionCopy = entry.m_SourceOption;
        entry.m_LogItems.Add(item);
    }
    if (!items.empty())
    {
        entry.m_TitleText = items[0].m_Text;
        entry.m_TitleNumber = items[0].m_Number;
    }
}
