// The screen button and command of format 2.80: the 2.90 records (a popup target stores the addresses of
// its position after the screen number's), over the 2.80 profile's change kinds 0 to 5 and 10.
#pragma once
#include "Format290/Records/ScreenChangeKinds290.h"

namespace ser280
{
using CScreenButtonFileRecord = ser290::CScreenButtonFileRecord;
using CScreenCommandFileRecord = ser290::CScreenCommandFileRecord;
} // namespace ser280
