// What the current format cannot keep of the logging settings of a project it takes over, told to the
// user in one warning box: the stored addresses the device manager refused, which the settings cannot
// hold. Nothing to tell shows nothing.
#pragma once
#include <vector>

#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

namespace ser410
{
class LoggingConversionReport
{
public:
    // The report's text; empty when nothing was refused.
    static CString Text(const std::vector<UsedTagEntry>& refused);
    // The box, when the text is not empty.
    static void Show(const std::vector<UsedTagEntry>& refused);
};
} // namespace ser410
