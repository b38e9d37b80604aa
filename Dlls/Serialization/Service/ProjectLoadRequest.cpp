#include "Service/ProjectLoadRequest.h"

#include <memory>
#include <new>

#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectExtraFile.h"
#include "FormatProfile.h"
#include "Service/DeviceReadingScope.h"
#include "Records/Project/ProjectSettingsBundle.h"

LRESULT ProjectLoadRequest::Run(const FormatProfile& profile, WPARAM hostNumberContext, ProjectSettingsBundle* bundle,
                                const std::function<int(ProjectSettingsBundle&)>& readBinaryFile)
{
    std::unique_ptr<CProjectDatFile> sections(new (std::nothrow) CProjectDatFile(profile));
    if (!sections || bundle == nullptr)
        return 0;
    // The files name each address by itself: the device manager holds only the addresses the device
    // file kept (those with a use; an older project's device file keeps none of the settings' own),
    // so the others are registered afresh, as every read does.
    const DeviceReadingScope reading;
    if (readBinaryFile(*bundle) != 1)
        return 0;
    const int read = sections->ReadProjectDat(hostNumberContext, bundle);
    if (profile.switches.keepsProjectExtraFile)
        ProjectExtraFile::LoadProjectWords(*bundle);
    return read == 1 ? 1 : 0;
}
