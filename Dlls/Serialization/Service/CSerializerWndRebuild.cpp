// The project rebuild (1043) and the logging-settings header probe (1112): each makes its worker for the
// one request.
#include "Service/CSerializerWnd.h"

#include <memory>

#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "Service/CProjectFilesRebuilder.h"
#include "SideFiles/SystemFreeSpaceQuery.h"

namespace
{
LRESULT Rebuild(CSerializerWnd& window, const RebuildSeries& series, WPARAM wParam, LPARAM lParam)
{
    CProjectFilesRebuilder rebuilder(window, series, SystemFreeSpaceQuery::Instance());
    return rebuilder.Rebuild(reinterpret_cast<const ProjectSettings*>(wParam),
                             reinterpret_cast<const CString*>(lParam));
}
} // namespace

LRESULT CSerializerWnd::OnSaveTagFiles(WPARAM wParam, LPARAM lParam)
{
    return Rebuild(*this, CProjectFilesRebuilder::kSeva, wParam, lParam);
}

LRESULT CSerializerWnd::OnSaveTagFilesRask(WPARAM wParam, LPARAM lParam)
{
    return Rebuild(*this, CProjectFilesRebuilder::kRask, wParam, lParam);
}

LRESULT CSerializerWnd::OnProbeLoggingSettings(WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    if (path == nullptr)
        return 0;
    std::unique_ptr<CLoggingSettingsCodec470> worker(new (std::nothrow) CLoggingSettingsCodec470());
    return worker ? worker->ProbeHeader(*path, reinterpret_cast<ProjectSettingsBundle*>(lParam)) : 0;
}
