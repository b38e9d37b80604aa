// "Project.dat" of an older project folder rebuilt for the request-1043 flow, and the two serial
// counters written into it, through the later formats' section file with this format's key set.
#include "Format270/Files/CProjectDatFile.h"

#include <memory>
#include <new>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ser270
{
namespace
{
// The text after the folder's last backslash, a trailing one cut off first.
CString LastComponent(CString folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
        folder = folder.Left(folder.GetLength() - 1);
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

ProjectScanNumbers ScanOf(const int32_t* counters)
{
    ProjectScanNumbers scan;
    scan.highestObject = counters[0];
    scan.highestSecond = counters[1];
    return scan;
}
} // namespace

int CProjectDatFile::RebuildProjectDat(const CString& folder, const int32_t* counters,
                                       const FormatProfile& profile)
{
    std::unique_ptr<ProjectSettingsBundle> bundle(new (std::nothrow) ProjectSettingsBundle());
    if (counters == nullptr || !bundle)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0,
               reinterpret_cast<LPARAM>(&settings.m_ProjectName));
    ProjectFileHeader header;
    if (!::CProjectDatFile::ReadHeaderOf(::CProjectDatFile::BinaryFilePath(settings), header))
        return 0;
    settings.m_ProjectName = LastComponent(folder);
    settings.m_ModelCode = profile.ModelOfHeader(header.model);
    settings.m_ModelVariant = header.mode;
    return ::CProjectDatFile(profile).RewriteProjectDat(*bundle, ScanOf(counters));
}

int CProjectDatFile::WriteSerialCounters(const ProjectSettingsBundle& bundle, const int32_t* counters,
                                         const FormatProfile& profile)
{
    if (counters == nullptr)
        return 0;
    return ::CProjectDatFile(profile).WriteObjectCounters(bundle.m_Settings, ScanOf(counters));
}
} // namespace ser270
