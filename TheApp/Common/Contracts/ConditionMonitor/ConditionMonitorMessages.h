// Numbers of the requests that the condition monitor answers in SLOT_CONDITION_MONITOR, and the watch
// list they carry: the trigger conditions (kinds 3 and 6) of the object list's rows that the monitor
// evaluates itself while the panel is online. The list and its entries belong to the sender and live
// only for the call; the monitor copies what it keeps.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CString.h"
#include "Records/DataRecord.h"

class ValueMapRecord;

// One watched condition of a part.
struct TriggerWatchEntry
{
    int32_t screenNumber = 0;
    uint32_t reference = 0;
    uint32_t triggerNumber = 0;
    CString triggerText;
    uint32_t triggerValue = 0;
    int32_t state = 0; // 0 when registered; in the answers 1 when the condition is met
    uint32_t visibleNumber = 0;
    CString visibleText;
    uint32_t visibleValue = 0;
};

class TriggerWatchList : public DataRecord
{
public:
    std::vector<TriggerWatchEntry> m_Entries;
    ValueMapRecord* m_Addresses = nullptr; // the watched addresses of the sender
};

// lParam TriggerWatchList*: watch its entries from then on (a list registered before is replaced); 1.
constexpr UINT WM_CONDMON_REGISTER = 1025;
// Stops watching the list registered before; 1.
constexpr UINT WM_CONDMON_UNREGISTER = 1027;
// wParam a screen number, lParam TriggerWatchList* (its entries empty): receives the registered
// entries on that screen that watch the trigger (visible) condition, each entry's state set from that
// condition of its part (1 met); 1, or 0 when nothing is registered. An entry watches a condition
// whose number or text it names.
constexpr UINT WM_CONDMON_GET_TRIGGER_STATES = 1028;
constexpr UINT WM_CONDMON_GET_VISIBLE_STATES = 1031;
// wParam an object reference, lParam int32_t* holding the screen number: 1 with the part's trigger
// (visible-condition) number written back when that condition is watched on that screen, else 0.
constexpr UINT WM_CONDMON_GET_TRIGGER_NUMBER = 1029;
constexpr UINT WM_CONDMON_GET_VISIBLE_NUMBER = 1030;
