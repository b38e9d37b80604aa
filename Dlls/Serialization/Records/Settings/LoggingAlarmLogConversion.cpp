/*
 * Converts a project's alarm-log settings to the image of their file block and back. Export checks
 * the channel count, starts from a fresh image and fills the head first, because the channel step
 * and the size calculation read the group count and the address mode from it; the item offsets
 * come last, once names and texts have their sizes. Import handles the same parts in reverse but
 * leaves the image's captions and offsets unread. Both directions reach the alarm cells through
 * CellOf, which answers with a default cell where the bit table is shorter than the channels need.
 */
#include "Records/Settings/LoggingAlarmLogConversion.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "Records/Settings/LoggingSettingsSections.h"
#include "UiText.h"

namespace
{
using LoggingTagAddress::AddressWhen;
using LoggingTagAddress::GetTagIdOfAddress;

constexpr uint32_t kFixedPart = 192; // the block up to its file names
constexpr uint32_t kChannelRecordSize = 8;
constexpr uint32_t kValuePairSize = 4;
constexpr int kFixedTexts = 10;
constexpr uint8_t kThirdByte = 59;
constexpr uint8_t kThirdByteOption = 0x04;

const auto Bit = &LoggingCardOutput::Bit;
const auto FlagOf = &LoggingCardOutput::FlagOf;

LoggingCardOutput::Image SecondCardOf(AlarmLogImage& image)
{
    return {image.m_Output2.m_Size,    image.m_Output2.m_Byte4, image.m_Output2.m_Byte5,
            image.m_OutputAddresses2, image.m_Signals2,        image.m_FileNames2};
}

// The bit-table cell of bit j of channel k; a table with fewer cells gives a cell of defaults.
DeviceAddressRef& CellOf(CellTableSetting& alarms, int channel, int bit, DeviceAddressRef& spare)
{
    // Cells lie channel by channel, sixteen to each: channel 2, bit 3 is cell 2 * 16 + 3 = 35.
    const int index = channel * LoggingAlarmLogConversion::kBitsPerChannel + bit;
    if (index >= alarms.m_Cells.GetSize())
    {
        // The spare is reset on each miss, so that values written through an earlier reference do
        // not show up in the next missing cell.
        spare = DeviceAddressRef();
        return spare;
    }
    return alarms.m_Cells[index];
}

// A name whose switch is off gives an empty string and leaves the settings untouched. The default
// text is put into the settings' own name, while the suffixed text is only returned.
CString DefaultedName(uint32_t enabled, CString& name, unsigned defaultText, const LoggingHeaderTexts& texts)
{
    if (enabled != 1)
        return CString();
    if (name.IsEmpty())
        FetchUiText(defaultText, name);
    return texts.WithSuffix(name);
}
} // namespace

int LoggingAlarmLogConversion::Export(CellTableSetting& alarms, const LoggingHeaderTexts& texts,
                                      AlarmLogImage& image)
{
    // Checked before anything is written, so a refusal leaves the caller's image as it was.
    // ExportHead narrows the count to a byte and relies on this limit.
    if (alarms.m_ChannelCount > AlarmLogHead::kMaxGroups)
        return 0;
    image = AlarmLogImage();
    ExportHead(alarms, image);
    ExportOutputs(alarms, texts, image);
    ExportChannels(alarms, image);
    ExportTexts(texts, image);
    FillItemOffsets(image);
    return 1;
}

void LoggingAlarmLogConversion::FillItemOffsets(AlarmLogImage& image)
{
    uint32_t offset = BareSize(image);
    image.m_ItemOffsets[0] = offset;
    // The size test keeps the walk inside a list of fewer than ten texts. With all texts present
    // the second offset lands on item 10, the batch header.
    for (size_t i = 0; i < static_cast<size_t>(kFixedTexts) && i < image.m_Texts.size(); ++i)
        offset += image.m_Texts[i].StoredSize();
    image.m_ItemOffsets[1] = offset;
}

void LoggingAlarmLogConversion::ExportHead(const CellTableSetting& alarms, AlarmLogImage& image)
{
    AlarmLogHead& head = image.m_Head;
    head.m_GroupCount = static_cast<uint8_t>(alarms.m_ChannelCount);
    // Bits 0 and 6 are inverted: bit 0 is set when option 0 is zero, the sixteen-address bit when
    // single-address mode is off. Bit 4 is not filled from the settings. With option 0 at zero,
    // tag 1 enabled, single-address mode on and the rest off, the byte is 1 + 2 = 3.
    head.m_Bits = static_cast<uint8_t>((alarms.m_ChannelOption0 == 0 ? 1u : 0u) | Bit(alarms.m_AlarmTag1Enabled, 1) |
                                       Bit(alarms.m_AlarmTag2Enabled, 2) | Bit(alarms.m_ChannelOption3, 3) |
                                       Bit(alarms.m_ChannelOption5, 5) |
                                       (alarms.m_SingleChannelAddress == 0 ? AlarmLogHead::kSixteenAddressesBit : 0u) |
                                       Bit(alarms.m_AlarmTag3Enabled, 7));
    head.m_Value1 = alarms.m_AlarmValueA;
    head.m_Value2 = alarms.m_AlarmValueB;
    head.m_Value3 = alarms.m_AlarmValueC;
    head.m_Reserved1 = 0;
    head.m_Reserved2 = 0;
    head.m_Value4 = alarms.m_AlarmValueD;
    // The switches of the first three addresses are in the head's bits; the fourth one's is bit 0
    // of m_Bits2 below.
    image.m_Addresses = {AddressWhen(alarms.m_AlarmTag1Enabled, alarms.m_AlarmTag1),
                         AddressWhen(alarms.m_AlarmTag2Enabled, alarms.m_AlarmTag2),
                         AddressWhen(alarms.m_AlarmTag3Enabled, alarms.m_AlarmTag3),
                         AddressWhen(alarms.m_AlarmTag4Enabled, alarms.m_AlarmTag4)};
    image.m_Flags.m_Bits = static_cast<uint8_t>(Bit(alarms.m_StateFlags[0], 0) | Bit(alarms.m_StateFlags[1], 1) |
                                                Bit(alarms.m_StateFlags[2], 2) | Bit(alarms.m_StateFlag3, 3));
    image.m_Flags.m_Bits2 = static_cast<uint8_t>(Bit(alarms.m_AlarmTag4Enabled, 0));
    image.m_Flags.m_Code = static_cast<uint8_t>(
        CLoggingSettingsCodec470::AlarmCodeToRecord(0, static_cast<int32_t>(alarms.m_AlarmCode)));
    image.m_Flags.m_Flag = CLoggingSettingsCodec470::FlagToByte(static_cast<int32_t>(alarms.m_AlarmFlag));
}

void LoggingAlarmLogConversion::ExportOutputs(CellTableSetting& alarms, const LoggingHeaderTexts& texts,
                                              AlarmLogImage& image)
{
    const std::array<uint32_t, 5>& options = alarms.m_RecordOptions;
    AlarmLogTextHead& first = image.m_Output1;
    first.m_Size = LoggingCardOutput::kRecordSize;
    first.m_Byte4 = static_cast<uint8_t>(Bit(alarms.m_AlarmTag5Enabled, 0) | Bit(options[0], 1));
    first.m_Byte5 = static_cast<uint8_t>(Bit(options[1], 0) | Bit(options[2], 1) | Bit(options[3], 2));
    // Only bit 2 follows the settings; the other bits keep the value a fresh image gives them.
    first.m_Byte6 = static_cast<uint8_t>(options[4] == 1 ? (first.m_Byte6 | kThirdByteOption)
                                                         : (first.m_Byte6 & ~kThirdByteOption));
    // Flag A takes precedence, so 1 is stored only for B without A. With neither set the byte is
    // 0, which ImportOutputs reads back as choice A.
    first.m_Byte7 = alarms.m_OrderFlagA == 1 ? 0 : (alarms.m_OrderFlagB == 1 ? 1 : 0);
    image.m_OutputAddresses1[0] = AddressWhen(alarms.m_AlarmTag5Enabled, alarms.m_AlarmTag5);

    AlarmLogTextHead& second = image.m_Output2;
    second.m_Byte5 = static_cast<uint8_t>(Bit(alarms.m_CardOptions[0], 0) | Bit(alarms.m_CardOptions[1], 1) |
                                          Bit(alarms.m_CardOptions[2], 2));
    // DefaultedName can fill an empty name in the settings, so both names are settled before the
    // card export, which receives the same settings.
    const CString name1 = DefaultedName(alarms.m_FileName1Enabled, alarms.m_FileName1, TXT_UI_SER_ALARM_LOG_FILE_1, texts);
    const CString name2 = DefaultedName(alarms.m_FileName2Enabled, alarms.m_FileName2, TXT_UI_SER_ALARM_LOG_FILE_2, texts);
    LoggingCardOutput::Export(alarms, SecondCardOf(image), false, name1, name2);
    // The whole byte is replaced here, unlike the first output's: 59 | 4 = 63.
    second.m_Byte6 = kThirdByte | kThirdByteOption;
    second.m_Byte7 = 0;
}

void LoggingAlarmLogConversion::ExportChannels(CellTableSetting& alarms, AlarmLogImage& image)
{
    const int channels = image.m_Head.m_GroupCount;
    const bool single = image.m_Head.AddressesPerGroup() == 1;
    DeviceAddressRef spare;
    for (int k = 0; k < channels; ++k)
    {
        AlarmGroupHead head{0, 0, 0, 0, 0};
        for (int j = 0; j < kBitsPerChannel; ++j)
        {
            DeviceAddressRef& cell = CellOf(alarms, k, j, spare);
            // The masks for flags A and C mark the bits whose flag is zero, the mask for B those
            // whose flag is set. If flag A is zero in bits 0 and 3 only, the first mask is 1 + 8 =
            // 9.
            head.m_FirstFlagsOff |= static_cast<uint16_t>(cell.BitFlagA() == 0 ? 1u << j : 0u);
            head.m_SecondFlagsOn |= static_cast<uint16_t>(Bit(cell.BitFlagB(), j));
            head.m_ThirdFlagsOff |= static_cast<uint16_t>(cell.BitFlagC() == 0 ? 1u << j : 0u);
            // The file has one code per channel, and the cell of bit 0 supplies it for all
            // sixteen.
            if (j == 0)
                head.m_Code = static_cast<uint8_t>(
                    CLoggingSettingsCodec470::ChannelCodeToRecord(0, static_cast<int32_t>(cell.BitCode())));
            // In single-address mode only the address of bit 0 is kept, so the table gets one
            // entry per channel instead of sixteen. ImportChannels finds its entries by the same
            // rule.
            if (!single || j == 0)
                image.m_GroupAddresses.push_back(LoggingTagAddress::GetTagAddress(cell.BitTag()));
        }
        image.m_Groups.push_back(head);
    }
    // The value pairs form one flat table, channel after channel, so bit j of channel k sits at k
    // * 16 + j, where ImportChannels looks for it.
    for (int k = 0; k < channels; ++k)
        for (int j = 0; j < kBitsPerChannel; ++j)
        {
            DeviceAddressRef& cell = CellOf(alarms, k, j, spare);
            image.m_ItemWords.push_back(AlarmItemWords{cell.BitValueA(), cell.BitValueB()});
        }
}

void LoggingAlarmLogConversion::ExportTexts(const LoggingHeaderTexts& texts, AlarmLogImage& image)
{
    image.m_Texts.clear();
    for (int i = 0; i < kFixedTexts; ++i)
    {
        CString text;
        // The ids of the ten captions must be consecutive, since the loop reaches them by adding i
        // to the first.
        FetchUiText(TXT_UI_SER_ALARM_LOG_TEXT_1 + static_cast<unsigned>(i), text);
        LogTextItem item;
        item.SetText(text);
        image.m_Texts.push_back(item);
    }
    // The two headers must follow the ten captions: FillItemOffsets takes whatever comes after the
    // tenth text as the batch header.
    LogTextItem batch;
    batch.SetText(texts.TwoLineHeader("ALARM_LOG_SETTINGS_BATCH_HEADER", "AlarmLogData"));
    image.m_Texts.push_back(batch);
    LogTextItem realTime;
    realTime.SetText(texts.TwoLineHeader("ALARM_LOG_SETTINGS_REALTIME_HEADER", "AlarmLogData"));
    image.m_Texts.push_back(realTime);
}

uint32_t LoggingAlarmLogConversion::BareSize(const AlarmLogImage& image)
{
    // Counts everything before the texts. A channel takes 8 bytes for its masks and code, its one
    // or sixteen addresses, and 16 * 4 = 64 bytes of values. The name sizes are taken from the
    // image, so they have to be set before this is called.
    const uint32_t channels = image.m_Head.m_GroupCount;
    const uint32_t perChannel = static_cast<uint32_t>(image.m_Head.AddressesPerGroup());
    return kFixedPart + image.m_FileNames2.m_FirstSize + image.m_FileNames2.m_SecondSize +
           channels * (kChannelRecordSize + perChannel * sizeof(UsedTagEntry) + kBitsPerChannel * kValuePairSize);
}

uint32_t LoggingAlarmLogConversion::StoredSize(const AlarmLogImage& image)
{
    uint32_t size = BareSize(image);
    for (const LogTextItem& item : image.m_Texts)
        size += item.StoredSize();
    return size;
}

void LoggingAlarmLogConversion::Import(const AlarmLogImage& image, const LoggingHeaderTexts& texts,
                                       CellTableSetting& alarms)
{
    ImportHead(image, alarms);
    ImportOutputs(image, texts, alarms);
    ImportChannels(image, alarms);
}

void LoggingAlarmLogConversion::ImportHead(const AlarmLogImage& image, CellTableSetting& alarms)
{
    const AlarmLogHead& head = image.m_Head;
    alarms.m_ChannelCount = head.m_GroupCount;
    // Bits 0 and 6 undo the inversion made by ExportHead: a clear bit 6 turns single-address mode
    // on.
    alarms.m_ChannelOption0 = FlagOf(head.m_Bits, 0) == 0 ? 1 : 0;
    alarms.m_AlarmTag1Enabled = FlagOf(head.m_Bits, 1);
    alarms.m_AlarmTag2Enabled = FlagOf(head.m_Bits, 2);
    alarms.m_ChannelOption3 = FlagOf(head.m_Bits, 3);
    alarms.m_ChannelOption5 = FlagOf(head.m_Bits, 5);
    alarms.m_SingleChannelAddress = FlagOf(head.m_Bits, 6) == 0 ? 1 : 0;
    alarms.m_AlarmTag3Enabled = FlagOf(head.m_Bits, 7);
    alarms.m_AlarmValueA = head.m_Value1;
    alarms.m_AlarmValueB = head.m_Value2;
    alarms.m_AlarmValueC = head.m_Value3;
    alarms.m_AlarmValueD = head.m_Value4;
    for (int f = 0; f < 3; ++f)
        alarms.m_StateFlags[static_cast<size_t>(f)] = FlagOf(image.m_Flags.m_Bits, f);
    alarms.m_StateFlag3 = FlagOf(image.m_Flags.m_Bits, 3);
    alarms.m_AlarmTag4Enabled = FlagOf(image.m_Flags.m_Bits2, 0);
    alarms.m_AlarmCode =
        static_cast<uint32_t>(CLoggingSettingsCodec470::AlarmCodeToModel(image.m_Flags.m_Code));
    // A byte other than 1 reads as off.
    alarms.m_AlarmFlag = image.m_Flags.m_Flag == 1 ? 1 : 0;
    // Built after the switches above have been read. The arrays match m_Addresses by position, and
    // a tag whose switch is off keeps the id the settings already held.
    const uint32_t enabled[] = {alarms.m_AlarmTag1Enabled, alarms.m_AlarmTag2Enabled, alarms.m_AlarmTag3Enabled,
                                alarms.m_AlarmTag4Enabled};
    uint32_t* const tags[] = {&alarms.m_AlarmTag1, &alarms.m_AlarmTag2, &alarms.m_AlarmTag3, &alarms.m_AlarmTag4};
    for (size_t i = 0; i < 4; ++i)
        if (enabled[i] == 1)
            *tags[i] = GetTagIdOfAddress(image.m_Addresses[i]);
}

void LoggingAlarmLogConversion::ImportOutputs(const AlarmLogImage& image, const LoggingHeaderTexts& texts,
                                              CellTableSetting& alarms)
{
    const AlarmLogTextHead& first = image.m_Output1;
    alarms.m_AlarmTag5Enabled = FlagOf(first.m_Byte4, 0);
    // The five options are spread over three bytes, in the order ExportOutputs wrote them: bit 1
    // of byte 4, bits 0 to 2 of byte 5 and bit 2 of byte 6.
    alarms.m_RecordOptions = {FlagOf(first.m_Byte4, 1), FlagOf(first.m_Byte5, 0), FlagOf(first.m_Byte5, 1),
                              FlagOf(first.m_Byte5, 2), FlagOf(first.m_Byte6, 2)};
    alarms.m_OrderFlagB = FlagOf(first.m_Byte7, 0);
    // A is derived as the opposite of B, so exactly one of the two is set after a read.
    alarms.m_OrderFlagA = alarms.m_OrderFlagB == 1 ? 0 : 1;
    if (alarms.m_AlarmTag5Enabled == 1)
        alarms.m_AlarmTag5 = GetTagIdOfAddress(image.m_OutputAddresses1[0]);
    const uint8_t cardOptions = image.m_Output2.m_Byte5;
    for (int c = 0; c < 3; ++c)
        alarms.m_CardOptions[static_cast<size_t>(c)] = FlagOf(cardOptions, c);
    // SecondCardOf takes an image it may change while this one is const, hence the local copy.
    AlarmLogImage source(image);
    LoggingCardOutput::Import(alarms, SecondCardOf(source), false, texts);
}

void LoggingAlarmLogConversion::ImportChannels(const AlarmLogImage& image, CellTableSetting& alarms)
{
    const size_t perChannel = static_cast<size_t>(image.m_Head.AddressesPerGroup());
    DeviceAddressRef spare;
    // The address table must hold perChannel entries and the value table sixteen for each group,
    // as the indexes below are derived from those counts.
    for (size_t k = 0; k < image.m_Groups.size(); ++k)
    {
        const AlarmGroupHead& head = image.m_Groups[k];
        for (int j = 0; j < kBitsPerChannel; ++j)
        {
            // The bit table is not resized here: a channel past its end is written to the spare
            // and leaves no trace in the settings.
            DeviceAddressRef& cell = CellOf(alarms, static_cast<int>(k), j, spare);
            // The channel's one code goes to each of its sixteen cells, as 1 for code 0 and as 0
            // for any other.
            cell.BitCode() = head.m_Code == 0 ? 1 : 0;
            cell.BitFlagA() = FlagOf(head.m_FirstFlagsOff, j) == 0 ? 1 : 0;
            cell.BitFlagB() = FlagOf(head.m_SecondFlagsOn, j);
            cell.BitFlagC() = FlagOf(head.m_ThirdFlagsOff, j) == 0 ? 1 : 0;
            // With sixteen addresses, bit 5 of channel 2 reads entry 2 * 16 + 5 = 37; with one,
            // every bit of channel 2 reads entry 2.
            const size_t address = k * perChannel + (perChannel == 1 ? 0 : static_cast<size_t>(j));
            cell.BitTag() = GetTagIdOfAddress(image.m_GroupAddresses[address]);
            const AlarmItemWords& words = image.m_ItemWords[k * kBitsPerChannel + static_cast<size_t>(j)];
            cell.BitValueA() = words.m_Value1;
            cell.BitValueB() = words.m_Value2;
        }
    }
}
