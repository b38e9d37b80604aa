// The checks the 2.70 and 2.90 tests share on the parts a generated project holds (their goldens with
// the editor's values): each part, loaded into the editor's record, holds what its older page stores,
// where the layout goldens keep edge values no older page writes and today's sheet refuses on an
// unchanged OK: the block copy's word source a bit (as its destination), the calendar's alarm output
// a bit of the word device, the alarm list display's words and notification address on the word device
// (the controller's device 1 counts its address digits 0 to 7: D40 and D300 of it are no address), its
// popup on the panel's grid and its values screens of the project or none (the option page reads them
// as screen numbers), the meter's zones rising within its range.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Parts410Goldens.h"
#include "PartRecords270.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace EditorValueGoldens
{
// The editor's record of a part as a load through the profile gives it.
template <class Editor> Editor EditorOf(const golden410::PartGolden& part, const FormatProfile& profile)
{
    std::unique_ptr<CFileRecord> record = PartRecords270::Loaded(part.typeCode, 0, part.bytes, profile);
    Editor editor;
    record->ToEditorObject(editor);
    return editor;
}

// The address the device double registered under the handle; an empty one for none.
inline DeviceAddress AddressOf(const DeviceManagerDouble& devices, uint32_t handle)
{
    DeviceAddress address;
    if (handle != 0 && handle <= devices.m_addresses.size())
        address.CopyFrom(devices.m_addresses[handle - 1]);
    return address;
}

constexpr int16_t kWholeWord = 255;
constexpr uint32_t kPopupGrid = 20, kWidestPanel = 800;
// the generated project's screens: two base screens and a popup
constexpr uint32_t kGeneratedScreens = 3;

// Every part of the list the checks name, checked; how many of each kind were, so that a list that
// lost a kind fails too.
struct Checked
{
    int blockCopies = 0, calendars = 0, alarmLists = 0, meters = 0;
};

inline Checked ExpectTheOlderPagesValues(const std::vector<golden410::PartGolden>& parts,
                                         const DeviceManagerDouble& devices, const FormatProfile& profile)
{
    constexpr int32_t kBlockCopy = 5;
    Checked checked;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const golden410::PartGolden& part = parts[i];
        const std::string where = "part " + std::to_string(i);
        if (part.typeCode == TYPE_BIT_BUTTON)
        {
            BitButtonRecord button = EditorOf<BitButtonRecord>(part, profile);
            if (static_cast<int32_t>(button.BitOperationKind()) != kBlockCopy)
                continue;
            ++checked.blockCopies;
            EXPECT_NE(kWholeWord, AddressOf(devices, button.WordAddress()).m_BitNumber) << where;
        }
        else if (part.typeCode == TYPE_CALENDAR)
        {
            ++checked.calendars;
            const DeviceAddress output = AddressOf(devices, EditorOf<CalendarRecord>(part, profile).ClockAddress());
            EXPECT_EQ(golden410::kWordDevice, output.m_DeviceNumber) << where;
            EXPECT_NE(kWholeWord, output.m_BitNumber) << where;
        }
        else if (part.typeCode == TYPE_ALARM_LIST_DISPLAY)
        {
            ++checked.alarmLists;
            AlarmListDisplayRecord list = EditorOf<AlarmListDisplayRecord>(part, profile);
            // the notification address, then each alarm word
            std::vector<uint32_t> handles = {list.TriggerAddressHandle()};
            for (int entry = 0; entry < list.m_FlagTables.GetSize(); ++entry)
                handles.push_back(list.m_FlagTables[entry].WordAddressHandle());
            for (uint32_t handle : handles)
                EXPECT_EQ(golden410::kWordDevice, AddressOf(devices, handle).m_DeviceNumber) << where;
            // the popup's place
            for (uint32_t place : {list.m_PopupX, list.m_PopupY})
            {
                EXPECT_LT(place, kWidestPanel) << where;
                EXPECT_EQ(0u, place % kPopupGrid) << where << ": " << place;
            }
            // each alarm's screen: one of the project's, or none
            for (int value = 0; value < list.m_Values.GetSize(); ++value)
                EXPECT_LE(list.m_Values.GetAt(value), kGeneratedScreens) << where << ": value " << value;
        }
        else if (part.typeCode == TYPE_METER)
        {
            ++checked.meters;
            MeterRecord meter = EditorOf<MeterRecord>(part, profile);
            double below = meter.ScaleMinimum();
            for (int band = 1; band < static_cast<int>(meter.BandCount()); ++band)
            {
                EXPECT_LT(below, meter.BandUpperLimit(band)) << where << ": zone " << band;
                below = meter.BandUpperLimit(band);
            }
            EXPECT_LE(below, meter.ScaleMaximum()) << where;
        }
    }
    return checked;
}
} // namespace EditorValueGoldens
