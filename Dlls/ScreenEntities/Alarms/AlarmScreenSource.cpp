/*
 * Collects the screen mode and screen numbers of an alarm list or alarm log. The record's dynamic
 * type, and for a list its alarm source, decides between the record's own values and the settings
 * fetched from the project manager.
 */
#include "Alarms/AlarmScreenSource.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

namespace
{
// The alarm-log settings as the project manager copies them: 128 channels of 16 alarms.
constexpr uint32_t kChannels = 128;
constexpr uint32_t kAlarmsPerChannel = 16;
constexpr uint32_t kOwnAlarms = 1;

uint32_t AlarmSourceOf(const AlarmListDisplayRecord& record)
{
    return record.m_AlarmSource;
}
uint32_t ScreenModeOf(const AlarmListDisplayRecord& record)
{
    return record.m_ScreenMode;
}
// The settings' screen mode is their first word; an alarm's screen number the second of its two
// later 16-bit values.
uint32_t ScreenModeOf(const CellTableSetting& settings)
{
    return settings.m_ChannelOption0;
}
uint16_t ScreenNumberOf(const DeviceAddressRef& alarm)
{
    return alarm.m_ScreenNo;
}
} // namespace

bool AlarmScreenSource::Read(const ScreenObjectRecord& record, AlarmScreens& screens, LRESULT& answer)
{
    if (const auto* list = dynamic_cast<const AlarmListDisplayRecord*>(&record))
    {
        if (AlarmSourceOf(*list) != kOwnAlarms)
        {
            answer = ReadSettings(screens);
            return true;
        }
        screens.screenMode = ScreenModeOf(*list);
        // Each value is cut to 16 bits before the test for zero. Zeros are skipped, so a position
        // in the numbers does not tell which alarm it belongs to.
        for (int index = 0; index < list->m_Values.GetSize(); ++index)
            if (const auto number = static_cast<uint16_t>(list->m_Values.GetAt(index)))
                screens.numbers.push_back(number);
        return true;
    }
    if (dynamic_cast<const AlarmLogRecord*>(&record) == nullptr)
        return false;
    answer = ReadSettings(screens);
    return true;
}

LRESULT AlarmScreenSource::ReadSettings(AlarmScreens& screens)
{
    CellTableSetting settings(kChannels, kAlarmsPerChannel);
    const LRESULT answer =
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&settings));
    // Any answer but 1 goes back with the screens as the caller passed them.
    if (answer != 1)
        return answer;
    screens.screenMode = ScreenModeOf(settings);
    // The count in use is capped at the rows the table was made with, so that a larger one cannot
    // lead past them: 200 would read 128 channels.
    const uint32_t channels = settings.RowsInUse() < kChannels ? settings.RowsInUse() : kChannels;
    for (uint32_t channel = 0; channel < channels; ++channel)
        for (uint32_t alarm = 0; alarm < kAlarmsPerChannel; ++alarm)
            if (const uint16_t number = ScreenNumberOf(settings.Cell(channel, alarm)))
                screens.numbers.push_back(number);
    return answer;
}
