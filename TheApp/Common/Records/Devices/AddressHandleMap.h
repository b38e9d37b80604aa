// Old address handle -> new handle: what the device manager hands the components that keep handles
// when it renumbers them.
#pragma once

#include <cstdint>

#include "CMap.h"

using AddressHandleMap = CMap<uint32_t, uint32_t, uint32_t, uint32_t>;
