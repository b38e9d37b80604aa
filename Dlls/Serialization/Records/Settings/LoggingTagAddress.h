// The addresses of the logging-settings file: a device-manager tag turned into the stored address
// and back, and the value fields that hold a constant where the settings give one instead of a tag.
#pragma once
#include <cstdint>

#include "Records/Devices/UsedTagEntry.h"

namespace LoggingTagAddress
{
// An unknown tag (or 0) gives the empty address.
UsedTagEntry GetTagAddress(uint32_t tag);
// Registers the address with the device manager: its handle, 0 when refused or for the empty address
// (device 0).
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
