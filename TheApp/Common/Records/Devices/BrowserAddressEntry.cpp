#include "Records/Devices/BrowserAddressEntry.h"

BrowserAddressEntry::~BrowserAddressEntry() = default;

BrowserAddressEntry& BrowserAddressEntry::CopyFrom(const BrowserAddressEntry& source)
{
    return *this = source;
}
