// The request of the channel settings dialog (dialog code 50): one channel of an alarm list display,
// filled by its page from the channel table and taken back on 1. Each of the channel's sixteen bits is
// one entry: whether it is used (flag A) and its state (flag B).
#pragma once
#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

struct ChannelBitEntry
{
    uint16_t m_Used = 1;  // flag A
    uint16_t m_State = 0; // flag B
    uint32_t m_field3 = 0;
};

class ChannelIndividualRecord : public DataRecord
{
public:
    static constexpr int kEntryCount = 64;
    static constexpr int kBitsShown = 16;

    // construction: every entry used with state 0
    ChannelIndividualRecord() = default;
    ChannelIndividualRecord(const ChannelIndividualRecord& source) = default;
    ChannelIndividualRecord& operator=(const ChannelIndividualRecord& source) = default;
    ~ChannelIndividualRecord() override = default;

    // attributes
    std::array<ChannelBitEntry, kEntryCount> m_Entries = {};
    int32_t m_BaseMessageNumber = 0;
    int32_t m_ChannelNumber = 1;
    CString m_AddressText;
    CString m_SecondText;
};

#pragma pack(pop)

static_assert(sizeof(ChannelBitEntry) == 8, "ChannelBitEntry layout");
static_assert(sizeof(ChannelIndividualRecord) == 4 + 64 * 8 + 8 + 2 * sizeof(CString), "ChannelIndividualRecord layout");
