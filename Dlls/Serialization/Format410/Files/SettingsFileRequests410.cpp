#include "Format410/Files/SettingsFileRequests410.h"

#include <memory>

#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace ser410
{
LRESULT ReadLoggingSettings(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    std::unique_ptr<CLoggingSettingsCsv> codec = NewLoggingSettingsCsv();
    return codec ? codec->ReadSettingsFile(reinterpret_cast<ProjectSettingsBundle*>(lParam)) : 0;
}

LRESULT WriteLoggingSettings(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    std::unique_ptr<CLoggingSettingsCsv> codec = NewLoggingSettingsCsv();
    return codec ? codec->WriteSettingsFile(reinterpret_cast<ProjectSettingsBundle*>(lParam)) : 0;
}
} // namespace ser410
