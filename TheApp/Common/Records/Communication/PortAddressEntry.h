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
    int16_t& Number() { return m_field1; }
    CString& Name() { return m_field2; }
    CString& Password() { return m_field3; }
    uint16_t& GroupWord() { return m_field4; } // bit g: a member of group g
    int16_t Number() const { return m_field1; }
    const CString& Name() const { return m_field2; }
    const CString& Password() const { return m_field3; }
    uint16_t GroupWord() const { return m_field4; }

    // attributes
    int16_t m_field1 = -1;
    CString m_field2;
    CString m_field3;
    uint16_t m_field4 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PortAddressEntry) == 16, "PortAddressEntry layout");
