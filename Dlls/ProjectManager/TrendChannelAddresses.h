// One order of a trend-chart channel's device addresses, shared by the dialog's moves, the rebuild of
// its uses, the checks and the remap of handles: the addresses the logging-settings file stores for an entry
// in use (the channel dialog's source, event, aux word and aux addresses among them: one set of members
// serves the dialog, the file, the uses and the checks).
#pragma once

#include <cstdint>
#include <vector>

#include "Records/Project/LogSettings.h"

class TrendChannelAddresses
{
public:
    struct Stored
    {
        uint32_t m_Handle;
        bool m_Used;   // the file stores it as an address: its flag, option or mode chooses it
        bool m_ByFlag; // an enable flag (or the fourth output's option) switches it on
    };
    // Every address in that order with its condition, whether the channel is on or not.
    static std::vector<Stored> StoredAddresses(const LogSettings& channel);
    // Of those, the ones an enable flag switches on, in the same order: the four controls, the fourth
    // output, the two signals, the auxiliary address, the limit address and the group bit.
    static std::vector<Stored> Flagged(const LogSettings& channel);
    // Every position in that order; one not in use holds 0 (each stored address under the condition by
    // which the file stores it, all of them for a channel that is off).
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
