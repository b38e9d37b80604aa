#include "Format410/Files/SettingsFileRequests410.h"

#include <memory>

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<FontDownloadRequest*>(lParam);
    return request == nullptr ? 0 : CFontDownloadFile::Write(*request, *window.Profile().layouts.fontImage);
}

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

LRESULT ReadCommSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings, *window.Profile().layouts.commSettings);
    return file.Read(settings);
}

LRESULT WriteCommSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings, *window.Profile().layouts.commSettings);
    return file.Write(settings);
}
} // namespace ser410
