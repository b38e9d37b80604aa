// "Project.dat" of format 2.00, read by request 1039 and written by the conversion in the later
// formats' section/key form with this format's keys alone, and the workspace file's comment.
#include <cstring>
#include <memory>
#include <new>

#include "CCrossRefRegistry.h"
#include "CException.h"
#include "CFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format200/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
// The name is relative: ReadWorkspaceFile puts the folder in front of it, with its separator.
const char kWorkspaceFile[] = "Project.qenw";

// The registry's highest numbers go in as they stand, without adding one, so both callers hand
// over the last numbers used and not the next ones.
ProjectScanNumbers HighestNumbers(const ProjectSettings& settings, const CCrossRefRegistry& registry)
{
    ProjectScanNumbers highest;
    highest.projectName = settings.m_ProjectName;
    highest.highestObject = registry.GetHighestAob();
    highest.highestSecond = registry.GetHighestAoss();
    return highest;
}

// An empty folder stays empty, since adding a backslash would turn a relative name into one at the
// drive's root; testing for it first also keeps the index from becoming -1.
CString WithSeparator(const CString& folder)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\' || folder[folder.GetLength() - 1] == '/')
        return folder;
    return folder + "\\";
}
} // namespace

int CProjectDatFile::ReadProjectDat(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    // The leading :: picks the global class; without it the name would mean this class, which has
    // the same name.
    std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(profile));
    if (!sections)
        return 0;
    return sections->ReadProjectDat(0, bundle);
}

// The comment is assigned only once the file is read and closed, so an exception leaves the
// record's comment as it was. A file that opens but holds 1830 bytes or fewer gives an empty
// comment, which does replace the old one.
void CProjectDatFile::ReadWorkspaceFile(const CString& folder, ProjectSettings& settings)
{
    CFile file;
    if (!file.Open(WithSeparator(folder) + kWorkspaceFile, CFile::modeRead | CFile::typeBinary))
        return;
    // Bytes a short file lacks count as zero; the comment holds at most 511 characters.
    char field[WORKSPACE_COMMENT_FIELD] = {};
    try
    {
        if (file.GetLength() > WORKSPACE_COMMENT_AT)
        {
            file.Seek(WORKSPACE_COMMENT_AT, CFile::begin);
            // One byte less than the field is read, so its last byte stays zero and ends the text.
            // A file of 1900 bytes yields at most 70.
            file.Read(field, sizeof field - 1);
        }
        file.Close();
    }
    catch (CException* error)
    {
        error->Delete();
        return;
    }
    settings.m_ProjectComment = field;
}

int CProjectDatFile::ConvertProjectFile(const CString& folder, const CCrossRefRegistry& registry,
                                        const FormatProfile& profile, const ProjectFileRows200& rows)
{
    std::unique_ptr<ProjectSettingsBundle> bundle(new (std::nothrow) ProjectSettingsBundle());
    if (!bundle)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = WithSeparator(folder);
    // Folder and name go into the record before the header is read, because the header file's path
    // is made from this record.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0,
               reinterpret_cast<LPARAM>(&settings.m_ProjectName));
    ProjectFileHeader header;
    if (!::CProjectDatFile::ReadHeaderOf(::CProjectDatFile::BinaryFilePath(settings), header))
        return 0;
    settings.m_ModelCode = profile.ModelOfTransferHeader(header.model);
    settings.m_ModelVariant = header.mode;
    // RewriteProjectDat gets the counters in the same call, so this branch needs neither the
    // workspace file nor a separate counter step.
    if (rows.keepsProjectDatKeys)
    {
        std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(profile));
        return sections ? sections->RewriteProjectDat(*bundle, HighestNumbers(settings, registry)) : 0;
    }
    ReadWorkspaceFile(folder, settings);
    // The settings are written before the counters; if this step fails, the counters are not
    // attempted.
    if (WriteProjectDat(*bundle, profile) != 1)
        return 0;
    return WriteSerialCounters(settings, registry, profile);
}

int CProjectDatFile::WriteProjectDat(ProjectSettingsBundle& bundle, const FormatProfile& profile)
{
    std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(profile));
    if (!sections)
        return 0;
    return sections->WriteProjectDat(&bundle);
}

int CProjectDatFile::WriteSerialCounters(const ProjectSettings& settings, const CCrossRefRegistry& registry,
                                         const FormatProfile& profile)
{
    std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(profile));
    if (!sections)
        return 0;
    return sections->WriteObjectCounters(settings, HighestNumbers(settings, registry));
}
} // namespace ser200
