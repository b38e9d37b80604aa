// The factor from screen pixels to device units that makes a panel-wide picture at zoom 1 take a quarter
// of the printable width. The portrait orientations (1 and 3) measure the panel's height across the page,
// every other code its width; a panel without a size keeps scale 1, so pictures never shrink to nothing.
#pragma once
#include <cstdint>

float PictureScale(int printableWidth, uint32_t orientation, const int32_t panelSize[2]);
