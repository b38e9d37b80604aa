// The stored addresses of the binary project file and the device manager's handles: a handle stored as
// device, station, bit and number (Records/PartBases/StoredAddressForm.h: a controller tag's number in
// the upper half where the series says so, a ROC tag's bits 16 to 31 as 0 to 15 where the field adjusts
// bits), and a stored address registered back for a handle.
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"
#include "Records/Devices/DeviceAddress.h"

struct SerializerSeries;

namespace ProjectFileAddress
{
// Fields whose ROC bits 16 to 31 are kept as 0 to 15: those at 100 and 116 and the trigger entries.
enum class Bits
{
    Kept,
    Folded
};

// A handle the device manager does not know stores the fresh record: 0, 0, 255, 0.
TagRefSpec Store(uint32_t handle, Bits bits, const SerializerSeries& series);
// The record the stored address names, its kind asked of the device manager.
DeviceAddress ToDeviceAddress(const TagRefSpec& stored, Bits bits, const SerializerSeries& series);
// The handle registered for the stored address; the member keeps its value when registering fails.
bool Register(const TagRefSpec& stored, Bits bits, uint32_t& member, const SerializerSeries& series);
// The binary side files' form: ROC bits folded, an unknown handle stored as the empty value; a stored
// value registers back as a handle, 0 when the device manager refuses it.
TagRefSpec StoreSideFileAddress(uint32_t handle, const SerializerSeries& series);
uint32_t RegisterSideFileAddress(const TagRefSpec& stored, const SerializerSeries& series);
} // namespace ProjectFileAddress
