#include "Format410/Files/SettingsFileRequests410.h"

#include <memory>

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SideFiles/CFontDownloadFile.h"

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<FontDownloadRequest*>(lParam);
    return request == nullptr ? 0 : CFontDownloadFile::Write(*request, CFontDownloadFile::kLayout410);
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

LRESULT ReadCommSettings(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings, true);
    return file.Read(settings);
}

LRESULT WriteCommSettings(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings, true);
    return file.Write(settings);
}
} // namespace ser410
