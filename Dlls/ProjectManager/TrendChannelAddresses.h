// One order of a trend-chart channel's device addresses, shared by the dialog's moves, the rebuild of
// its uses and the remap of handles: the main address, the second, the type address (sampled on by the
// event types 1 and 2), the two optional addresses, the list address, the fourteen fixed ones, then,
// of an entry the logging-settings file keeps in use, the addresses the file stores for it.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Project/LogSettings.h"

class TrendChannelAddresses
{
public:
    // Every position in that order; one not in use holds 0 (an optional address needs its flag, the
    // type address an event type).
    static std::vector<uint32_t> InUse(const LogSettings& channel);
    // Every address member in that order, whether in use or not, those the logging-settings file keeps
    // for an entry last.
    static std::vector<uint32_t*> Members(LogSettings& channel);
    // The channel's text member and the numbers of its text list, while it shows texts.
    static std::vector<uint32_t> TextsInUse(const LogSettings& channel);
    static bool IsEventSampled(const LogSettings& channel);
    // The address uses move from the stored channel to the edited one by whether each is switched on;
    // a channel switched off keeps no address.
    static void MoveAddressUses(const LogSettings& stored, LogSettings& edited, uint32_t kind, uint32_t entry);
};
