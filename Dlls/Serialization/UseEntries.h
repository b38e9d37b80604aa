// The entries of the cross-reference registry's lists. Each owns its usage items (where a use stands:
// screen kind, screen number, object number and part name) in the order they were reported.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/Devices/AddressUseEntry.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Values/IndexedTextRecord.h"

using UsageItems = std::vector<std::unique_ptr<IndexedTextRecord>>;

// The fields of a usage item as the registry fills them.
namespace UsageItem
{
inline int32_t ScreenKind(const IndexedTextRecord& item)
{
    return item.m_Index;
}
inline int32_t ScreenNumber(const IndexedTextRecord& item)
{
    return static_cast<int32_t>(item.m_ScreenNumber);
}
inline int32_t ObjectNumber(const IndexedTextRecord& item)
{
    return static_cast<int32_t>(item.m_ObjectNumber);
}
std::unique_ptr<IndexedTextRecord> Make(int16_t screenNumber, int32_t screenKind, int32_t objectNumber,
                                        const CString& partName);
// The use as the device files keep it: where it stands and the part's name.
std::unique_ptr<AddressUseEntry> ToAddressUse(const IndexedTextRecord& item);
} // namespace UsageItem

// List A: one device address and its uses; the four texts are left to the tag-file writer.
struct TextArrayRecord
{
    DeviceAddress m_Address;
    CString m_Texts[4];
    UsageItems m_Uses;
};

// Lists B, C and D: a picture, message or script number and its uses.
struct NumberedUseEntry
{
    int16_t m_Number = 0;
    UsageItems m_Uses;
};

// List E: a security group and its uses.
struct SecurityGroupUseEntry
{
    int16_t m_GroupNumber = 0;
    CString m_GroupName;
    UsageItems m_Uses;
};
