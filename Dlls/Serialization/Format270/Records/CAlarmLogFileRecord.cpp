#include "Format270/Records/CAlarmLogFileRecord.h"

#include <cstring>

#include "Format270/Records/AlarmLogListBlock270.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

using namespace AlarmLogFields;

namespace ser270
{
namespace
{
constexpr uint8_t kStoredOptions = 0x03;  // first option byte: option 1 and the line-height mode
constexpr uint8_t kStoredOptions2 = 0x06; // second option byte: options 8 and 9
constexpr uint8_t kSetOnEveryStore = 0x01;
constexpr uint8_t kSecondZeroBit = 0x02, kLaterSecondBit = 0x04;
constexpr int kUnstoredOptions[] = {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};
constexpr int kUnstoredColour = 5, kStyles = 4;
} // namespace

uint32_t CAlarmLogFileRecord::DisplaySize() const
{
    return sizeof(AlarmLogListBlock270);
}

void CAlarmLogFileRecord::ExchangeDisplay(CArchive& ar)
{
    AlarmLogListBlock270 list;
    if (ar.IsStoring())
        list = ListBlockOf(m_Display, Profile().recordFields.securityLevels);
    FixedBlockExchange::Exchange(ar, &list, sizeof list);
    if (!ar.IsStoring())
        TakeListBlock(list, m_Display);
}

// The 2.70 block keeps the listed option bits alone and zeros where the 4.10 block keeps its options 10
// to 14 and its constant one, and its level where the format's parts keep none; bit 0 of the second
// option byte is set on every store.
AlarmLogListBlock270 CAlarmLogFileRecord::ListBlockOf(const AlarmLogDisplayBlock& display, bool keepsGroup)
{
    AlarmLogDisplayBlock stored = display;
    stored.m_OptionFlags2 =
        static_cast<uint8_t>((display.m_OptionFlags2 & kStoredOptions2) | kSetOnEveryStore);
    if (!keepsGroup)
        stored.m_Security = 0;
    stored.m_OptionFlags3 = 0;
    stored.m_Constant4 = 0;
    AlarmLogListBlock270 list;
    list.m_Reserved1 = stored.m_Reserved1;
    list.m_DesignNumber = stored.m_DesignNumber;
    list.m_LineHeight = stored.m_LineHeight;
    list.m_OptionFlags = static_cast<uint8_t>(stored.m_OptionFlags & kStoredOptions);
    list.m_Colour1 = stored.m_Colour1;
    list.m_Colour2 = stored.m_Colour2;
    list.m_Colour3 = stored.m_Colour3;
    list.m_Colour4 = stored.m_Colour4;
    list.m_PartColour = stored.m_PartColour;
    list.m_Colour6 = stored.m_Colour6;
    memcpy(list.m_Tail.data(), &stored.m_ListArea, list.m_Tail.size());
    return list;
}

void CAlarmLogFileRecord::TakeListBlock(const AlarmLogListBlock270& list, AlarmLogDisplayBlock& display)
{
    display.m_Reserved1 = list.m_Reserved1;
    display.m_DesignNumber = list.m_DesignNumber;
    display.m_LineHeight = list.m_LineHeight;
    display.m_OptionFlags = list.m_OptionFlags;
    display.m_Colour1 = list.m_Colour1;
    display.m_Colour2 = list.m_Colour2;
    display.m_Colour3 = list.m_Colour3;
    display.m_Colour4 = list.m_Colour4;
    display.m_PartColour = list.m_PartColour;
    display.m_Colour6 = list.m_Colour6;
    memcpy(&display.m_ListArea, list.m_Tail.data(), list.m_Tail.size());
}

// A second setting other than 0 stores no bit: the 4.10 time choice 1 (bits 1 and 2) has no 2.70 form.
void CAlarmLogFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser330::CAlarmLogFileRecord::FromEditorObject(editorRecord);
    for (AlarmLogColumnBlock& column : m_Columns)
        if ((column.m_Flags & kLaterSecondBit) != 0)
            column.m_Flags = static_cast<uint8_t>(column.m_Flags & ~(kSecondZeroBit | kLaterSecondBit));
}

void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& log = static_cast<AlarmLogRecord&>(editorRecord);
    AlarmLogRecord held(log);
    ser330::CAlarmLogFileRecord::ToEditorObject(editorRecord);
    KeepUnstoredFields(held, log);
    if (Profile().recordFields.securityLevels)
        GetLevelPair(log);
    ConvertTextGroups(held, log);
}

void CAlarmLogFileRecord::KeepUnstoredFields(AlarmLogRecord& held, AlarmLogRecord& log)
{
    for (int option : kUnstoredOptions)
        LogOption(log, option) = LogOption(held, option);
    for (int style = 1; style <= kStyles; ++style)
    {
        LogStyleA(log, style) = LogStyleA(held, style);
        LogStyleB(log, style) = LogStyleB(held, style);
    }
    LogColour(log, kUnstoredColour) = LogColour(held, kUnstoredColour);
    AlarmPartFields::SecurityNumber(log) = AlarmPartFields::SecurityNumber(held);
    // the design is applied as stored, never kept as the part's own against the representation manager's
    log.m_NumberEnabled = held.m_NumberEnabled;
    log.m_Number = held.m_Number;
}

} // namespace ser270
