// The project rebuild (1043), by the rows of the build's profile, and the logging-settings header probe
// (the Rask 1111, the Seva 1112): each makes its worker for the one request.
#include "Service/CSerializerWnd.h"

#include <memory>

#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCsv.h"
#include "Service/CProjectFilesRebuilder.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

LRESULT CSerializerWnd::OnSaveTagFiles(WPARAM wParam, LPARAM lParam)
{
    CProjectFilesRebuilder rebuilder(*this, SystemFreeSpaceQuery::Instance());
    return rebuilder.Rebuild(reinterpret_cast<const ProjectSettings*>(wParam),
                             reinterpret_cast<const CString*>(lParam));
}

LRESULT CSerializerWnd::OnProbeLoggingSettings(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    if (path == nullptr)
        return 0;
    std::unique_ptr<CLoggingSettingsCsv> worker = Profile().layouts.loggingSettings();
    return worker ? worker->ProbeHeader(*path, reinterpret_cast<ProjectSettingsBundle*>(lParam)) : 0;
}
