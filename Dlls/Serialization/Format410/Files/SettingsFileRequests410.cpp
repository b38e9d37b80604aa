#include "Format410/Files/SettingsFileRequests410.h"

#include <memory>

#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Format410/Files/LoggingConversionReport.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "Service/CSerializerWnd.h"
#include "Service/DeviceReadingScope.h"
#include "FormatProfile.h"

namespace ser410
{
// A project is read to be taken into the current format: the reading, by the codec of the profile's
// layout, tells what of its logging addresses the converted project cannot keep. The device manager
// registers the file's addresses only while a reading is announced to it.
LRESULT ReadLoggingSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    std::unique_ptr<CLoggingSettingsCsv> codec = window.Profile().layouts.loggingSettings();
    if (!codec)
        return 0;
    LoggingTagAddress::RefusedAddresses refused;
    LRESULT read = 0;
    {
        const DeviceReadingScope reading;
        read = codec->ReadSettingsFile(bundle);
    }
    if (read == 1)
        LoggingConversionReport::Show(refused.List());
    return read;
}

LRESULT WriteLoggingSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    std::unique_ptr<CLoggingSettingsCsv> codec = window.Profile().layouts.loggingSettings();
    return codec ? codec->WriteSettingsFile(reinterpret_cast<ProjectSettingsBundle*>(lParam)) : 0;
}
} // namespace ser410
