// The device lists that the device manager fills for the workspace's device command: a channel
// setting with two lists of owned device entries, two texts, a number array and a linked list.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CPtrList.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Communication/ChannelSetting.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

// One device of a channel list: its number and its texts.
class ChannelDeviceEntry
{
public:
    // construction
    ChannelDeviceEntry() = default;
    ChannelDeviceEntry(const ChannelDeviceEntry& source) = default;
    ChannelDeviceEntry& operator=(const ChannelDeviceEntry& source) = default;
    virtual ~ChannelDeviceEntry();

    // attributes
    uint32_t m_Number = 0;
    CStringArray m_Texts;
};

class ChannelListRecord : public ChannelSetting
{
public:
    // construction
    ChannelListRecord() = default;
    ChannelListRecord(const ChannelListRecord& source) = default;
    ChannelListRecord& operator=(const ChannelListRecord& source) = default;
    ~ChannelListRecord() override;

    // operations
    // Deletes the entries of both lists and empties the number array.
    void Clear();
    // The first entry of the second list with the given number, or null.
    ChannelDeviceEntry* FindEntry(uint32_t number) const;
    // 1 when both entries hold equal texts at some position of the first's list, the second's
    // list being at least as long; else 0.
    static int HaveCommonText(const ChannelDeviceEntry& first, const ChannelDeviceEntry& second);

    // attributes
    OwnedPtrArray<ChannelDeviceEntry> m_Devices;
    OwnedPtrArray<ChannelDeviceEntry> m_Entries;
    std::array<CString, 2> m_Texts;
    CDWordArray m_Numbers;
    CPtrList m_field5{10};
    std::array<uint32_t, 3> m_field6 = {35, 0, 0};
    std::array<int32_t, 4> m_field7 = {-1, 0, 16, 0};
};

#pragma pack(pop)
