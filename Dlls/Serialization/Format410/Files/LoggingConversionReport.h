// What the current format leaves of the logging settings of a 4.10 project it takes over, told to the
// user in one warning box: the addresses of the alarm log's own fields and the general block's
// logging address, whose uses the project's settings areas keep nowhere (their usage kinds name the
// dialogs' members, which this file does not fill), and the stored addresses the device manager
// refused, which the settings cannot hold. Nothing to tell shows nothing.
#pragma once
#include <vector>

#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

class ProjectSettingsBundle;

namespace ser410
{
class LoggingConversionReport
{
public:
    // The device manager's texts of the addresses without uses the settings hold, in the settings' order.
    static std::vector<CString> AddressesWithoutUses(const ProjectSettingsBundle& bundle);
    // The report's text; empty when both lists are.
    static CString Text(const std::vector<CString>& withoutUses, const std::vector<UsedTagEntry>& refused);
    // The box, when the text is not empty.
    static void Show(const ProjectSettingsBundle& bundle, const std::vector<UsedTagEntry>& refused);
};
} // namespace ser410
