// One device address as every component exchanges it with the device manager: a device, a station,
// the address number with one typed digit per nibble, and a bit (255: the whole word). Components keep
// an AddressHandle; only the device manager keeps the addresses themselves.
#pragma once

#include <cstdint>

// Names one registered address; 0 means no address.
using AddressHandle = uint32_t;

#pragma pack(push, 1)

class DeviceAddress
{
public:
    // construction
    DeviceAddress() = default;
    DeviceAddress(const DeviceAddress& source) = default;
    DeviceAddress& operator=(const DeviceAddress& source) = default;
    virtual ~DeviceAddress();

    // operations
    // The member-wise copy; a derived record extends it, and the device manager always copies into a
    // caller's record through this.
    virtual DeviceAddress& CopyFrom(const DeviceAddress& source);

    // Marks of m_Flags.
    static constexpr uint32_t kUnusedMark = 1u << 0;
    static constexpr uint32_t kReplacementTargetMark = 1u << 2; // only during one browser-edit apply
    static constexpr uint32_t kProvisionalMark = 1u << 31;
    static constexpr int16_t kWholeWord = 255;

    // attributes
    uint8_t m_DeviceNumber = 0;
    uint8_t m_StationNumber = 0;
    uint32_t m_AddressNumber = 0;
    int16_t m_BitNumber = kWholeWord;
    uint32_t m_Flags = 0;
    int32_t m_Foreign = 0;      // 1: taken over from a legacy device file without a matching device
    int32_t m_AddressKind = -1; // -1 not set, 0 device address, 2 controller tag, 3 ROC tag
};

#pragma pack(pop)

static_assert(sizeof(DeviceAddress) == 4 + 20, "DeviceAddress layout");
