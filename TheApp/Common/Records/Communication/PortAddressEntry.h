// A port's station address entry of the communication settings: a station index with two texts.
// Held by value in the Ethernet settings and the address records, and owned in address lists.
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class PortAddressEntry
{
public:
    // construction
    PortAddressEntry() = default;
    PortAddressEntry(const PortAddressEntry& source) = default;
    PortAddressEntry& operator=(const PortAddressEntry& source) = default;
    virtual ~PortAddressEntry();

    // As a user account of the user password settings.
    int16_t& Number() { return m_Number; }
    CString& Name() { return m_Name; }
    CString& Password() { return m_Password; }
    uint16_t& GroupWord() { return m_GroupBits; } // bit g: a member of group g
    int16_t Number() const { return m_Number; }
    const CString& Name() const { return m_Name; }
    const CString& Password() const { return m_Password; }
    uint16_t GroupWord() const { return m_GroupBits; }

    // attributes
    int16_t m_Number = -1;
    CString m_Name;
    CString m_Password;
    uint16_t m_GroupBits = 0;
};

#pragma pack(pop)

static_assert(sizeof(PortAddressEntry) == 16, "PortAddressEntry layout");
