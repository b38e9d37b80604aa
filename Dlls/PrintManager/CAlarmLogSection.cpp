#include "CAlarmLogSection.h"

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

void CAlarmLogSection::PrintGroupRows(CellTableSetting& log)
{
    PrintTextIdLine(127, 0);
    PrintTextIdValue(128, AddressOr(log.m_AlarmTag5Enabled, log.m_AlarmTag5, TEXT_NOT_SET), 1);
    const int firstGroupRows[] = {129, 130, 131, 132, 239};
    for (int i = 0; i < 5; ++i)
        PrintSetUnsetRow(firstGroupRows[i], log.m_RecordOptions[static_cast<size_t>(i)], 1);

    const bool secondGroup = log.m_ChannelOption5 == 1;
    using namespace AlarmLogAddresses;
    const auto optional = [&log](size_t i)
    { return AddressOr(log.*kOptionalFlags[i], log.*kOptional[i], TEXT_NOT_SET); };
    PrintTextIdLine(133, 0);
    PrintTextIdValue(kTriggeredInternalWordLabel, optional(0), 1);
    if (secondGroup)
        PrintTextIdValue(kContinuousInternalWordLabel, optional(1), 1);
    const uint32_t secondFlags[] = {log.m_StateFlags[0], log.m_StateFlags[1], log.m_StateFlags[2],
                                    log.m_StateFlag3};
    for (int i = 0; i < 4; ++i)
        PrintSetUnsetRow(129 + i, secondFlags[i], 1);
    if (secondGroup)
        PrintTextIdValue(kContinuousInternalBitLabel, optional(2), 1);

    PrintTextIdLine(264, 0);
    PrintTextIdValue(192, YesNoText(log.m_AlarmFlag), 1);
    const uint32_t furtherFlags[] = {log.m_CardOptions[0], log.m_CardOptions[1], log.m_CardOptions[2],
                                     log.m_OrderFlagB};
    for (int i = 0; i < 4; ++i)
        PrintTextIdValue(265 + i, YesNoText(furtherFlags[i]), 1);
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
