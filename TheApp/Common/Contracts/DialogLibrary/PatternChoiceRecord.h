// The fill-pattern chooser (dialog code 15 of the dialog loader) on a PatternChoice: the caller sets
// the pattern number; the dialog ends with IDCANCEL and the choice's chosen flag tells a pick.
#pragma once

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/Values/PatternChoice.h"
