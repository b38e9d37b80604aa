#include "Records/Communication/PortAddressEntry.h"

PortAddressEntry::~PortAddressEntry() = default;
