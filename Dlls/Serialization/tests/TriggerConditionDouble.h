// The trigger-condition component for the condition tests, in SLOT_TRIGGER_CONDITIONS. A condition
// text is words: a device manager's address text becomes an address item, a number a number item,
// anything else fails the check. The compiled code is the condition's text as bytes, so a rebuild
// gives the text back; a commit under handle 0 stores the condition under a new handle.
#pragma once
#include <map>

#include "DeviceManagerDouble.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTableProcess.h"

class TriggerConditionDouble
{
public:
    TriggerConditionDouble(SlotTableProcess& process, DeviceManagerDouble& devices);

    // Stores a condition of the display (1) or operation (2) trigger from its text; its handle.
    uint32_t Store(const CString& text, int trigger);

    RecordingWindow m_window;
    std::map<uint32_t, FigureTextRecord> m_conditions;
    bool m_compileFails = false;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    bool Check(FigureTextRecord& record, int trigger) const;
    LRESULT Commit(WPARAM setting, const FigureTextRecord& record, int trigger);

    DeviceManagerDouble& m_devices;
    uint32_t m_lastHandle = 0;
};
