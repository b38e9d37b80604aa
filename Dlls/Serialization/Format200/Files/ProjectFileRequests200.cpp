#include "Format200/Files/ProjectFileRequests200.h"

#include <memory>
#include <new>

#include "CPtrArray.h"
#include "CString.h"
#include "Format200/Files/CProjectDatFile.h"
#include "Format200/Files/CProjectSettingsPairs.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Service/CSerializerWnd.h"

namespace ser200
{
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return LoadProjectFileOf(window, lParam, kTransferFile200);
}

LRESULT LoadProjectFileOf(CSerializerWnd& window, LPARAM lParam, const ProjectFileRows200& rows)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    std::unique_ptr<CProjectDatFile> worker(new (std::nothrow) CProjectDatFile(rows));
    if (!worker || bundle == nullptr)
        return 0;
    const int transfer = worker->ReadTransferFile(bundle, window.Profile());
    const int projectDat = CProjectDatFile::ReadProjectDat(bundle, window.Profile());
    return transfer & projectDat;
}

LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return CProjectDatFile::ReadProjectSettings(reinterpret_cast<ProjectSettings*>(lParam), window.Profile());
}

LRESULT ImportProjectSettingsPairs(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    auto* items = reinterpret_cast<CPtrArray*>(lParam);
    if (path == nullptr || items == nullptr)
        return 0;
    return CProjectSettingsPairs::ReadPairs(*path, *items);
}

LRESULT ExportProjectSettingsPairs(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(wParam);
    const auto* items = reinterpret_cast<const CPtrArray*>(lParam);
    if (path == nullptr || items == nullptr)
        return 0;
    return CProjectSettingsPairs::WritePairs(*path, *items);
}
} // namespace ser200
