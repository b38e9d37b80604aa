#include "CAlarmLogSection.h"

#include <iterator>

#include "PrintManagerSeries.h"
#include "Records/Project/CellTableSetting.h"

namespace
{
constexpr CodeTextEntry kBlockKindEntries[] = {{0, 68}, {1, 66}, {2, 67}};
constexpr CodeTextEntry kChannelKindEntries[] = {{0, 115}, {1, 114}};
const CodeTextTable kBlockKindText = MakeCodeTextTable(kBlockKindEntries, 0);
const CodeTextTable kChannelKindText = MakeCodeTextTable(kChannelKindEntries, 0);
// The channel page's word or bit channels: the "normal" text the other parts print names neither. The
// block's alarm or event kind has a label of its own, as the logging's file name row has 20030.
constexpr int kBitChannelsText = 29022;
constexpr int kChannelKindLabel = 29021;
// The popup screen's number under a label of its own: the key button's Alt value prints under 64.
constexpr int kPopupNumberLabel = 29072;
// The memory card page's internal word of the triggered output and internal word and bit of the
// continuous one, under their own names: the device log prints 20079, 230 and 231 for its own rows.
constexpr int kTriggeredInternalWordLabel = 29121;
constexpr int kContinuousInternalWordLabel = 29122;
constexpr int kContinuousInternalBitLabel = 29123;
// The Printing, Beep and Memory Card pages' fields that the Part's rows do not name.
constexpr int kPrintAlarmsLabel = 29141;
constexpr int kPrintOptionLabels[] = {29142, 29143, 29144, 29145};
constexpr int kOrderLabel = 29146;
constexpr int kOldestFirstText = 29147;
constexpr int kNewestFirstText = 29148;
constexpr int kBeepLabel = 29149;
constexpr int kBeepDetailLabels[] = {29150, 29151, 29152, 29153};
constexpr int kTriggeredOutputLabel = 29154;
constexpr int kTriggerLabel = 29155;
constexpr int kContinuousOutputLabel = 29156;

// The stored alarm blocks: no more than the table's cells hold.
int StoredBlocks(const CellTableSetting& log)
{
    const int blocks = log.m_Cells.GetSize() / CAlarmLogSection::kChannelsPerBlock;
    return static_cast<int>(log.RowsInUse()) < blocks ? static_cast<int>(log.RowsInUse()) : blocks;
}
} // namespace

void CAlarmLogSection::PrintAlarmLogBlock(CellTableSetting& log)
{
    BeginBlock(54);
    PrintTextIdValue(56, PrintText(log.m_ChannelOption0 != 0 ? 58 : 57), 0);
    PrintTextIdValue(59, Decimal(static_cast<int16_t>(log.m_AlarmValueD)), 0);
    PrintAddressRows(log);
    PrintTextIdValue(178, Decimal(static_cast<int16_t>(log.m_AlarmLogEntryCount)), 0);
    const bool perBlockAddress = log.InRowMode();
    PrintTextIdValue(20081, PrintText(perBlockAddress ? 6608 : kBitChannelsText), 0);
    PrintTextIdValue(55, Decimal(static_cast<int32_t>(log.RowsInUse())), 0);
    PrintTextIdValue(63, TextOfCode(kBlockKindText, static_cast<int32_t>(log.m_AlarmCode)), 0);
    PrintGroupRows(log);
    const int blocks = StoredBlocks(log);
    for (int block = 0; block < blocks; ++block)
        PrintAlarmBlock(log, block);
    EndBlock();
}

void CAlarmLogSection::PrintAddressRows(CellTableSetting& log)
{
    PrintTextIdValue(60, AddressOr(log.m_AlarmTag1Enabled, log.m_AlarmTag1, TEXT_NOT_SET), 0);
    PrintTextIdValue(202, AddressOr(log.m_AlarmTag3Enabled, log.m_AlarmTag3, TEXT_NOT_SET), 0);
    PrintTextIdValue(61, AddressOr(log.m_AlarmTag2Enabled, log.m_AlarmTag2, TEXT_NOT_SET), 0);
    PrintTextIdValue(263, AddressOr(log.m_AlarmTag4Enabled, log.m_AlarmTag4, TEXT_NOT_SET), 1);
    PrintTextIdValue(62, YesNoText(log.m_ChannelOption3), 0);
    if (log.m_ChannelOption3 != 1)
        return;
    PrintTextIdValue(kPopupNumberLabel, Decimal(static_cast<int16_t>(log.m_AlarmValueA)), 0);
    PrintTextIdValue(65,
                     Decimal(static_cast<int16_t>(log.m_AlarmValueB)) + ", " +
                         Decimal(static_cast<int16_t>(log.m_AlarmValueC)),
                     0);
}

// The three address groups the alarm log's settings keep are its Printing, Beep and Memory Card
// pages, each printed under the page's name with the page's fields.
void CAlarmLogSection::PrintGroupRows(CellTableSetting& log)
{
    PrintPrintingRows(log);
    PrintBeepRows(log);
    PrintMemoryCardRows(log);
}

void CAlarmLogSection::PrintPrintingRows(CellTableSetting& log)
{
    if (m_series != nullptr && !m_series->alarmLogPrinting)
        return;
    PrintTextIdLine(127, 0);
    PrintTextIdValue(kPrintAlarmsLabel, YesNoText(log.m_AlarmTag5Enabled), 1);
    PrintTextIdValue(128, AddressOr(log.m_AlarmTag5Enabled, log.m_AlarmTag5, TEXT_NOT_SET), 1);
    if (m_series != nullptr && m_series->alarmLogPrintOrder)
        PrintTextIdValue(kOrderLabel, PrintText(log.m_OrderFlagB == 1 ? kNewestFirstText : kOldestFirstText),
                         1);
    else
        for (size_t i = 0; i < std::size(kPrintOptionLabels); ++i)
            PrintTextIdValue(kPrintOptionLabels[i], YesNoText(log.m_RecordOptions[i]), 1);
    PrintTextIdValue(239, YesNoText(log.m_RecordOptions[4]), 1);
}

// The details of the beep are the page's only while it beeps: switched off, the page keeps its own
// defaults in them.
void CAlarmLogSection::PrintBeepRows(CellTableSetting& log)
{
    PrintTextIdLine(133, 0);
    PrintTextIdValue(kBeepLabel, YesNoText(log.m_ChannelOption5), 1);
    if (log.m_ChannelOption5 != 1)
        return;
    const uint32_t details[] = {log.m_StateFlag3, log.m_StateFlags[0], log.m_StateFlags[1],
                                log.m_StateFlags[2]};
    for (size_t i = 0; i < std::size(details); ++i)
        PrintTextIdValue(kBeepDetailLabels[i], YesNoText(details[i]), 1);
}

// Each output's rows only while the page has it switched on; the internal words only where they are
// in use, as the series' page offers them.
void CAlarmLogSection::PrintMemoryCardRows(CellTableSetting& log)
{
    PrintTextIdLine(264, 0);
    PrintTextIdValue(kTriggeredOutputLabel, YesNoText(log.m_FileName1Enabled), 1);
    using namespace AlarmLogAddresses;
    const auto internal = [&](size_t i, int label)
    {
        if (log.*kOptionalFlags[i] == 1)
            PrintTextIdValue(label, AddressText(log.*kOptional[i]), 1);
    };
    if (log.m_FileName1Enabled == 1)
    {
        PrintTextIdValue(kTriggerLabel, AddressText(log.m_OutputTag1), 1);
        internal(0, kTriggeredInternalWordLabel);
    }
    PrintTextIdValue(kContinuousOutputLabel, YesNoText(log.m_FileName2Enabled), 1);
    if (log.m_FileName2Enabled != 1)
        return;
    for (size_t i = 0; i < log.m_CardOptions.size(); ++i)
        PrintTextIdValue(265 + static_cast<int>(i), YesNoText(log.m_CardOptions[i]), 1);
    internal(1, kContinuousInternalWordLabel);
    internal(2, kContinuousInternalBitLabel);
}

void CAlarmLogSection::PrintAlarmBlock(CellTableSetting& log, int block)
{
    PrintLabelValue(PrintText(69) + " " + Decimal(block + 1), CString(), 0);
    const bool perBlockAddress = log.InRowMode();
    const DeviceAddressRef& first = log.m_Cells[block * kChannelsPerBlock];
    if (perBlockAddress)
        PrintTextIdValue(70, AddressText(first.AddressHandle()), 1);
    PrintTextIdValue(kChannelKindLabel, TextOfCode(kChannelKindText, static_cast<int32_t>(first.m_BitCode)),
                     1);
    for (int j = 0; j < kChannelsPerBlock; ++j)
        PrintChannel(log.m_Cells[block * kChannelsPerBlock + j], block, j, perBlockAddress);
}

void CAlarmLogSection::PrintChannel(const DeviceAddressRef& channel, int block, int index,
                                    bool perBlockAddress)
{
    CString label;
    label.Format("%s %d - %d", static_cast<LPCSTR>(PrintText(72)), block + 1, index);
    PrintLabelValue(label, CString(), 0);
    if (!perBlockAddress)
        PrintTextIdValue(3237, channel.m_AddressText, 1);
    PrintTextIdValue(20082, PrintText(channel.m_NotUsed != 0 ? 78 : 77), 1);
    PrintTextIdValue(73, PrintText(channel.m_OptionB == 1 ? 75 : 74), 1);
    PrintTextIdValue(269, PrintText(channel.m_BitFlagC != 0 ? 271 : 270), 1);
    PrintTextIdValue(79, Decimal(static_cast<int16_t>(channel.m_MessageNo)), 1);
    PrintTextIdValue(80, Decimal(static_cast<int16_t>(channel.m_ScreenNo)), 1);
}
