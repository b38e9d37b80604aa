// One order of a trend-chart channel's device addresses, shared by the dialog's moves, the rebuild of
// its uses and the remap of handles: first the addresses the logging-settings file stores for an entry
// in use (the channel dialog's source, event, aux word and aux addresses among them: one set of members
// serves the dialog, the file and the uses), then the two optional addresses and the fourteen fixed ones.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Project/LogSettings.h"

class TrendChannelAddresses
{
public:
    // Every position in that order; one not in use holds 0 (each stored address under the condition by
    // which the file stores it, all of them for a channel that is off; an optional address needs its flag).
    static std::vector<uint32_t> InUse(const LogSettings& channel);
    // Every address member in that order, whether in use or not.
    static std::vector<uint32_t*> Members(LogSettings& channel);
    // While the channel names its title and items by message numbers (the logging entry's numeric
    // column names, which the logging-settings file keeps): the title's number, then each item's.
    static std::vector<uint32_t> TextsInUse(const LogSettings& channel);
    static bool IsEventSampled(const LogSettings& channel);
    // The address uses move from the stored channel to the edited one by whether each is switched on;
    // a channel switched off keeps no address.
    static void MoveAddressUses(const LogSettings& stored, LogSettings& edited, uint32_t kind, uint32_t entry);
};
