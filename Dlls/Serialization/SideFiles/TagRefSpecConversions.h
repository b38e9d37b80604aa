// The stored form of a device address in the binary side files and the device manager's handles:
// an unknown handle stores the empty value (0, 0, 255, 0, 0); a stored value registers back as a
// handle, 0 when the device manager refuses it. A ROC tag's bits 16 to 31 are stored as 0 to 15 and
// come back raised when the address number's low digit is 1.
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"

TagRefSpec TagRefSpecFromHandle(uint32_t handle);
uint32_t HandleFromTagRefSpec(const TagRefSpec& stored);
