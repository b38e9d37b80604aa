// The request of the address change dialog (dialog code 56): the devices to choose from (borrowed from
// a device browser request, not owned), the mode and what it changes, and the alternate-notation
// value. On OK the dialog leaves in it what it applied; the find and replacement texts and their two
// flags stay as the caller set them.
#pragma once
#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"
#include "Records/DataRecord.h"
#include "Records/Devices/DeviceAddress.h"

#pragma pack(push, 1)

class AddressChangeRequest : public DataRecord
{
public:
    static constexpr int32_t kReplace = 0;
    static constexpr int32_t kShift = 1;
    static constexpr int32_t kBitAddresses = 0;
    static constexpr int32_t kWordAddresses = 1;

    // construction
    AddressChangeRequest() = default;
    AddressChangeRequest(const AddressChangeRequest& source) = default;
    AddressChangeRequest& operator=(const AddressChangeRequest& source) = default;
    ~AddressChangeRequest() override;

    // attributes
    CPtrArray m_Devices; // DeviceListEntry*, borrowed
    int32_t m_Mode = kReplace;
    int32_t m_AddressKind = kBitAddresses;
    DeviceAddress m_Source;
    DeviceAddress m_Destination;
    uint8_t m_ShiftDevice = 0;
    uint32_t m_ShiftFirst = 0;
    uint32_t m_ShiftLast = 0;
    int32_t m_ShiftOffset = 0;
    uint32_t m_Spare = 0;
    CString m_FindText;
    CString m_ReplacementText;
    int32_t m_MatchCase = 0;
    int32_t m_WholeWord = 0;
    uint32_t m_Count = 1;
    int32_t m_Notation = -1; // 1: the alternate notation
};

#pragma pack(pop)

static_assert(sizeof(AddressChangeRequest) ==
                  4 + sizeof(CPtrArray) + 8 + 2 * sizeof(DeviceAddress) + 1 + 16 + 2 * sizeof(CString) + 16,
              "AddressChangeRequest layout");
