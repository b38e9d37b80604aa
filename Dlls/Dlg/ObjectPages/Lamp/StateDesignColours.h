// Which of a multi-state lamp state's colour 1, colour 2 and pattern its entry keeps when the state
// draws in a library design: only those that a shape of the design's OFF layer takes from the state, as
// the representation manager's OFF lock list of the design gives them (0 or no lock: kept). A state
// without a design, or a design the manager does not know, keeps all three; the text colour is kept
// apart and always.
#pragma once
#include <array>
#include <cstdint>

namespace StateDesignColours
{
std::array<bool, 3> Kept(uint32_t design);
}
