// Moving the uses of one address entry to another: the address change dialog's passes and the device
// browser's replacement share it. A source group whose header equals one of the destination's joins
// that group; every other source group moves when the test accepts its header, else it stays. Every
// line keeps its detail record (a header without one gets one holding its text).
#pragma once
#include <functional>

#include "CString.h"

class BrowserAddressEntry;

namespace UsageGroupMove
{
void Move(BrowserAddressEntry& source, BrowserAddressEntry& destination,
          const std::function<bool(const CString& header)>& moves);
}
