// One address of the device browser: its device and address texts, unit, comment and tag name, the
// lines that tell where it is used (each with its use), the registered handle and address, and the
// browser's edit state.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/OwnedPtrArray.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

#pragma pack(push, 1)

// One reference line of a browser address: the text, the usage kind and a copy of the use.
struct BrowserReferenceEntry
{
    CString m_Text;
    uint32_t m_UsageKind = 0;
    CObjectGroupItem m_Use;
};

class BrowserAddressEntry
{
public:
    // construction
    BrowserAddressEntry() = default;
    BrowserAddressEntry(const BrowserAddressEntry& source) = default;
    BrowserAddressEntry& operator=(const BrowserAddressEntry& source) = default;
    virtual ~BrowserAddressEntry();

    // operations
    virtual BrowserAddressEntry& CopyFrom(const BrowserAddressEntry& source);

    // Bits of m_StateBits: the browser's edits of the entry.
    static constexpr uint32_t kNewAddress = 1u << 0;   // the address is to be registered
    static constexpr uint32_t kUsesMovedAway = 1u << 1; // check whether the address can go
    static constexpr uint32_t kReplaced = 1u << 2;      // the replacement map holds its new address
    static constexpr uint32_t kTextsEdited = 1u << 3;   // comment or tag name edited

    // attributes
    CString m_DeviceText;
    CString m_AddressText;
    int32_t m_Unit = 0;
    CString m_Comment;
    CString m_TagName;
    CString m_SpareText;
    CDWordArray m_SectionStarts; // the first reference text of each usage kind, then the text count
    CStringArray m_ReferenceTexts;
    OwnedPtrArray<BrowserReferenceEntry> m_References;
    AddressHandle m_Handle = 0;
    DeviceAddress m_Address;
    uint32_t m_StateBits = 0;
    CString m_DisplayText;
    int32_t m_ScreenContent = 0;
};

#pragma pack(pop)
