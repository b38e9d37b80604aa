// The text of a host station number in the project's station radix, as the monitors show it: "%o"
// for 8, "%d" for 10, "0x%04X" for 16 (or plain "%X" where an up-down writes it); empty for any other
// radix.
#pragma once
#include "CString.h"

CString StationNumberText(int station, int radix, bool hexPrefix = true);
