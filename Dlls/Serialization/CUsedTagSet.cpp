#include "CUsedTagSet.h"

#include <algorithm>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"

namespace
{
constexpr int kFlaglessLastDevice = 111;
constexpr int kFlaggedFirstDevice = 128;
constexpr int kFlaggedLastDevice = 239;
constexpr int32_t kDoubleWordAddressKind = 3;

uint64_t KeyOf(const UsedTagEntry& entry)
{
    return static_cast<uint64_t>(entry.m_DeviceNumber) | static_cast<uint64_t>(entry.m_StationNumber) << 8 |
           static_cast<uint64_t>(entry.m_AddressNumber) << 32;
}

int32_t AskDevice(UINT message, uint8_t deviceNumber)
{
    int32_t answer = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, message, deviceNumber, reinterpret_cast<LPARAM>(&answer));
    return answer;
}

bool IsAccepted(const UsedTagEntry& reference, int accessMode, bool flagged, int32_t addressKind,
                CUsedTagSet::BitRange bitRange)
{
    const int device = reference.m_DeviceNumber;
    if (flagged ? device < kFlaggedFirstDevice || device > kFlaggedLastDevice : device > kFlaglessLastDevice)
        return false;
    if (accessMode != 0)
        return true;
    const bool wideBits = bitRange == CUsedTagSet::BitRange::ByAddressKind && addressKind == kDoubleWordAddressKind;
    const int highestBit = wideBits ? 31 : 15;
    return flagged && reference.m_BitNumber <= highestBit;
}
} // namespace

bool CUsedTagSet::Accepts(const UsedTagEntry& reference, int accessMode) const
{
    bool flagged = false;
    return Accepts(reference, accessMode, flagged);
}

bool CUsedTagSet::Accepts(const UsedTagEntry& reference, int accessMode, bool& flagged) const
{
    if (reference.m_DeviceNumber == 0)
        return false;
    flagged = AskDevice(WM_DM_GET_DEVICE_UNIT, reference.m_DeviceNumber) != 0;
    const int32_t addressKind = m_BitRange == BitRange::ByAddressKind
                                    ? DeviceAddressKind::Of(reference.m_DeviceNumber, 0)
                                    : 0;
    return IsAccepted(reference, accessMode, flagged, addressKind, m_BitRange);
}

void CUsedTagSet::Add(const UsedTagEntry& reference, int accessMode, int wordCount)
{
    bool flagged = false;
    if (!Accepts(reference, accessMode, flagged))
        return;
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    address.m_BitNumber = flagged ? 255 : 0;
    for (int word = 0; word < wordCount; ++word)
    {
        UsedTagEntry entry;
        entry.m_DeviceNumber = address.m_DeviceNumber;
        entry.m_StationNumber = address.m_StationNumber;
        entry.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
        entry.m_AddressNumber = address.m_AddressNumber;
        m_Entries.emplace(KeyOf(entry), entry);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    }
}

void CUsedTagSet::AddEntry(const UsedTagEntry& reference)
{
    UsedTagEntry entry = reference;
    entry.m_Reserved = 0;
    m_Entries.emplace(KeyOf(entry), entry);
}

void CUsedTagSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        std::vector<UsedTagEntry> sorted;
        sorted.reserve(m_Entries.size());
        for (const auto& entry : m_Entries)
            sorted.push_back(entry.second);
        std::sort(sorted.begin(), sorted.end(),
                  [](const UsedTagEntry& a, const UsedTagEntry& b)
                  {
                      if (a.m_StationNumber != b.m_StationNumber)
                          return a.m_StationNumber < b.m_StationNumber;
                      if (a.m_DeviceNumber != b.m_DeviceNumber)
                          return a.m_DeviceNumber < b.m_DeviceNumber;
                      return a.m_AddressNumber < b.m_AddressNumber;
                  });
        for (const UsedTagEntry& entry : sorted)
            ar.Write(&entry, sizeof entry);
        return;
    }
    CFile* file = ar.GetFile();
    const DWORD position = file->GetPosition();
    const DWORD length = file->GetLength();
    const DWORD stored = length > position + kTrailerSize ? length - position - kTrailerSize : 0;
    Skip(ar, stored / sizeof(UsedTagEntry));
}

uint32_t CUsedTagSet::Skip(CArchive& ar, uint32_t count)
{
    UsedTagEntry entry;
    uint32_t skipped = 0;
    while (skipped < count && ar.Read(&entry, sizeof entry) == sizeof entry)
        ++skipped;
    return skipped;
}
