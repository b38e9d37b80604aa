// The addresses of the logging-settings file: a device-manager tag turned into the stored address
// and back, and the value fields that hold a constant where the settings give one instead of a tag.
#pragma once
#include <cstdint>
#include <vector>

#include "Records/Devices/UsedTagEntry.h"

namespace LoggingTagAddress
{
// While one lives, the addresses the device manager refuses to register are listed in it, each once,
// so that a reading can tell which it dropped. The innermost scope lists them; the requests run on one
// thread.
class RefusedAddresses
{
public:
    RefusedAddresses();
    ~RefusedAddresses();
    RefusedAddresses(const RefusedAddresses&) = delete;
    RefusedAddresses& operator=(const RefusedAddresses&) = delete;

    const std::vector<UsedTagEntry>& List() const { return m_refused; }
    static void Note(const UsedTagEntry& address);

private:
    std::vector<UsedTagEntry> m_refused;
    RefusedAddresses* m_outer;
};

// While one lives, the number of an address whose device has address kind 2 is stored as it stands
// both ways, as format 4.50 keeps it, instead of in the upper 16 bits of the stored word. Scopes nest;
// the requests run on one thread.
class NumbersAsStored
{
public:
    NumbersAsStored();
    ~NumbersAsStored();
    NumbersAsStored(const NumbersAsStored&) = delete;
    NumbersAsStored& operator=(const NumbersAsStored&) = delete;

    static bool Active();
};

// An unknown tag (or 0) gives the empty address.
UsedTagEntry GetTagAddress(uint32_t tag);
// Registers the address with the device manager: its handle, 0 when refused (noted in the living
// RefusedAddresses) or for the empty address (device 0).
uint32_t GetTagIdOfAddress(const UsedTagEntry& address);
// The address of the tag when on is 1, else the empty address.
UsedTagEntry AddressWhen(uint32_t on, uint32_t tag);

// A 16-bit constant in bytes 0-1, the rest zero.
UsedTagEntry ValueField16(uint32_t value);
uint32_t ValueOf16(const UsedTagEntry& field);
// A 32-bit constant in bytes 0-3, the rest zero.
UsedTagEntry ValueField32(uint32_t value);
uint32_t ValueOf32(const UsedTagEntry& field);
} // namespace LoggingTagAddress
