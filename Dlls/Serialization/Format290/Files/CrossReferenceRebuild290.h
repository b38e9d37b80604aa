// The format-2.90 row of the project rebuild (1043): the 4.10 steps over this format's rows, the
// binary project file in the 2.90 layout with its logging settings, and the pictures restored from the
// packed picture bundle with "Picture.dat" written anew from them; the communication settings file is
// read in the profile's 2.90 layout.
#pragma once
#include "Service/CProjectFilesRebuilder.h"

namespace ser290
{
extern const RebuildFormat kRebuild290;
} // namespace ser290
