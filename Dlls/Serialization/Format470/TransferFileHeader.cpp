#include "Format470/TransferFileHeader.h"

#include <windows.h>

#include "CException.h"
#include "CFile.h"
#include "CIniFile.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerSeries.h"
#include "SideFiles/MissingFileMessage.h"

namespace
{
// The header of an opened file; false when the file is shorter.
bool ReadHeader(CFile& file, ProjectFileHeader& header)
{
    ProjectFileHeader read;
    try
    {
        if (file.Read(&read, sizeof read) != sizeof read)
            return false;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
    header = read;
    return true;
}
} // namespace

TransferFileHeader::TransferFileHeader(const FormatProfile& profile) : m_profile(profile)
{
    // Zero until read but for the model: not the defaults of a header made for writing (its form 3).
    m_header.versionForm = 0;
    m_header.model = static_cast<uint8_t>(m_profile.series->newHeaderModel);
}

TransferFileHeader::~TransferFileHeader() = default;

int TransferFileHeader::ReadTransferProject(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    {
        CIniFile projectDat(settings.m_ProjectFolder + "Project.dat", "PRJ", 1);
        const CString stored = projectDat.GetString("PN", settings.m_ProjectName);
        if (settings.m_NameDiffers == 0 && stored.CompareNoCase(settings.m_ProjectName) != 0)
        {
            settings.m_NameDiffers = 1;
            settings.m_ProjectName = stored;
        }
    }
    // A project that was never transferred has no transfer file; its project file starts with the
    // same header, so an opened project learns its stored format from it.
    CString path = settings.m_ProjectFolder + settings.m_ProjectName + ".t2f";
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        path = CProjectDatFile::BinaryFilePath(settings);
    if (!CProjectDatFile::ReadHeaderOf(path, m_header))
        return 0;
    CProjectDatFile::HeaderToSettings(m_header, m_profile, settings);
    return 1;
}

int TransferFileHeader::ReadVersion(CString& version, const CString& path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &error))
    {
        if (error.m_lOsError == ERROR_FILE_NOT_FOUND)
            ShowMissingFileMessage(path);
        return 1;
    }
    if (ReadHeader(file, m_header))
        version = CProjectDatFile::FormatVersion(m_header);
    return 1;
}
