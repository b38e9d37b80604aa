/*
 * Derives the picture scale from the printable width and the panel side that lies across the page.
 */
#include "PictureScale.h"

namespace
{
constexpr uint32_t kFirstPortrait = 1;
constexpr uint32_t kSecondPortrait = 3;
} // namespace

float PictureScale(int printableWidth, uint32_t orientation, const int32_t panelSize[2])
{
    const bool portrait = orientation == kFirstPortrait || orientation == kSecondPortrait;
    const int32_t across = portrait ? panelSize[1] : panelSize[0];
    // With 4800 printable units, a 640 by 480 panel gives 4800 / 2560 = 1.875, or 2.5 in portrait.
    return across > 0 ? static_cast<float>(printableWidth / (across * 4.0)) : 1.0f;
}
