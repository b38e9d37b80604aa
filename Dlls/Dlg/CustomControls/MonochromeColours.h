// The colours a monochrome panel shows. The project database names the model's display (it answers 0
// to its colour-display question for a monochrome model); such a panel shows black and white only,
// so the colour buttons, the previews and the swatch palette offer those two, and any other colour
// shows as white. Colour models, and a database that does not answer, keep every colour.
#pragma once
#include <cstdint>

namespace MonochromeColours
{
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

bool IsMonochromeModel();
// Black and the colour table's special values stay; any other colour becomes white.
uint32_t Shown(uint32_t colour);
} // namespace MonochromeColours
