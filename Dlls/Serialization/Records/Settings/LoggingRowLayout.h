// What the settings table's two logging rows differ in from one format to the next.
#pragma once
#include <cstdint>

// Which pairs a device log's row holds: every pair of the later formats, or the six of the older
// formats (the source, the event and four control addresses, the last three under the output labels).
enum class LogPairSet
{
    Every,
    Six,
};

struct LoggingRowLayout
{
    int32_t maxGroups;   // the alarm log's groups with one address each, at most
    int32_t maxChannels; // the alarm log's channels with one address each, at most
    bool groupBitPair;   // the device logs carry the group-bit address's pair
    bool readAsWritten;  // a reading expects and registers exactly the pairs a writing writes
    bool staged;         // a reading changes the settings only once both rows were read whole
    LogPairSet pairs;
    int32_t leadingAddresses = 4; // the alarm log's addresses before its count (the first three or four)
    bool deviceLogRow = true;     // the device logs' row follows the alarm log's
};
