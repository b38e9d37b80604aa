#include "PortAddressEntry.h"

PortAddressEntry::~PortAddressEntry() = default;
