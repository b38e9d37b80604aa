// The fill-pattern chooser (dialog code 15 of the dialog loader) on a PatternChoice: the caller sets
// the pattern number; the dialog ends with IDCANCEL and the choice's chosen flag tells a pick.
#pragma once

#include "Records/Values/PatternChoice.h"

constexpr int DLG_FILL_PATTERN_CHOICE = 15;
