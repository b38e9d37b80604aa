// The library design a 4.50 file holds for a new numeric display. The older editor stores the number
// of the design its part has (the representation manager's answer for it), and a new part takes its
// kind's first design; the record's fresh block holds 0, a number no library holds. The design's
// colour lists stay empty: the record's own colours stand.
#pragma once
#include <cstdint>

class CPartFileRecord;

namespace golden450
{
// The first design of the installation's numeric display library.
constexpr uint16_t kFirstNumDisplayDesign = 1;

// The numeric display record given that design.
void TakeFirstNumDisplayDesign(CPartFileRecord& record);
} // namespace golden450
