// The format-3.30 rows of the project rebuild (1043), which format 2.90 shares: the 4.10 pass over the
// profile's rows, but the recipe file read under this format's number of it (1053), where the later
// formats' number (1055) is this format's recipe block read.
#pragma once
#include "Service/CProjectFilesRebuilder.h"

namespace ser330
{
extern const RebuildFormat kRebuild330;
} // namespace ser330
