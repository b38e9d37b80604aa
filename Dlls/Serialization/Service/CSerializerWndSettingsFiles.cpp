// The window's answers to the settings-file requests: each builds the file's worker for one
// operation and answers what it answers.
#include "Service/CSerializerWnd.h"

#include <memory>
#include <new>

#include "FormatProfile.h"
#include "Format470/ProjectExtraFile.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CLoggingSettingsCsv.h"
#include "Service/DeviceReadingScope.h"

namespace
{
// A fresh image of the profile's layout for the one request, 0 when it cannot be made.
template <typename Operation> LRESULT WithLoggingImage(const FormatProfile& profile, Operation operation)
{
    std::unique_ptr<CLoggingSettingsCsv> image = profile.layouts.loggingSettings();
    return image ? operation(*image) : 0;
}
} // namespace

LRESULT CSerializerWnd::OnReadBinarySettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    // The network block reads the host port extension's values by the kinds of the project's items.
    if (Profile().switches.keepsProjectExtraFile)
        ProjectExtraFile::LoadExtensionItemWords(*settings);
    LRESULT read = 0;
    {
        // The network block names the host link's two addresses by themselves, and the device file
        // keeps only the addresses with a use: they are registered afresh, as a read does.
        const DeviceReadingScope reading;
        CCommSettingsFile file(settings, *Profile().layouts.commSettings, Profile().series);
        read = file.Read(settings);
    }
    // The serial settings' copies, the port summary and the network channels' mirrors follow the ports
    // the file gave; the web server's defaults flag, which the file has no place for, comes from the
    // extra settings file.
    if (read == 1)
        settings->MirrorSerialPorts();
    if (Profile().switches.keepsProjectExtraFile)
    {
        if (read == 1)
        {
            settings->SummarisePortUses();
            settings->MirrorNetworkChannels();
        }
        ProjectExtraFile::LoadPortWords(*settings);
    }
    return read;
}

LRESULT CSerializerWnd::OnWriteBinarySettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    CCommSettingsFile file(settings, *Profile().layouts.commSettings, Profile().series);
    return file.Write(settings);
}

LRESULT CSerializerWnd::OnImportLoggingSettings(WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    // A conversion reads this file before the tag files: its addresses are registered afresh, as a
    // read does, or every one without a tag of its own would come back empty.
    const DeviceReadingScope reading;
    return WithLoggingImage(Profile(),
                            [&](CLoggingSettingsCsv& image) { return image.ReadSettingsFile(bundle); });
}

LRESULT CSerializerWnd::OnExportLoggingSettings(WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    return WithLoggingImage(Profile(),
                            [&](CLoggingSettingsCsv& image) { return image.WriteSettingsFile(bundle); });
}
