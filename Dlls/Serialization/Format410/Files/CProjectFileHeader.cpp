/*
 * Reads the header of a project's transfer file into the settings without loading the project. The
 * project name is settled first, since the file's path is built from it; then the header is read
 * into a copy, and only a complete read reaches the member and the settings. Profile switches
 * decide where the name comes from, which file may stand in and how much of the header is read.
 */
#include "Format410/Files/CProjectFileHeader.h"

#include "CIniFile.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerSeries.h"
#include "SideFiles/SafeFileName.h"

namespace ser410
{
CProjectFileHeader::CProjectFileHeader(const FormatProfile& profile) : m_profile(profile)
{
    // Zero until read but for the model: not the defaults of a header made for writing (its form 3).
    m_header.versionForm = 0;
    m_header.model = static_cast<uint8_t>(m_profile.series->newHeaderModel);
}

CProjectFileHeader::~CProjectFileHeader() = default;

CString CProjectFileHeader::TransferFilePath(const ProjectSettings& settings) const
{
    const CString transfer = settings.m_ProjectFolder + settings.m_ProjectName + ".t2f";
    const DWORD attributes = ::GetFileAttributesA(transfer);
    // A folder of that name does not count as the file.
    const bool isFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (isFile || !m_profile.switches.transferHeaderFallsBack)
        return transfer;
    return ::CProjectDatFile::BinaryFilePath(settings);
}

int CProjectFileHeader::ReadTransferHeader(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    if (!m_profile.switches.transferFileOfProjectName)
    {
        CIniFile projectDat(settings.m_ProjectFolder + "Project.dat", "PRJ", 1);
        // The current name is the default, so a "Project.dat" without the entry changes nothing.
        const CString stored = projectDat.GetString("PN", settings.m_ProjectName);
        // The stored name becomes part of a path: one that leaves the folder is not taken.
        if (!IsSafeFileName(stored))
            return 0;
        // Names that differ only in case count as the same. The mark also stops a second
        // replacement: once it is set, the stored name is no longer taken.
        if (settings.m_NameDiffers == 0 && stored.CompareNoCase(settings.m_ProjectName) != 0)
        {
            settings.m_NameDiffers = 1;
            settings.m_ProjectName = stored;
        }
    }
    // Reading into a copy leaves the member header as it was when the read fails.
    ProjectFileHeader header = m_header;
    const CString path = TransferFilePath(settings);
    const bool read = m_profile.switches.shortHeaderAtDefaults ? ::CProjectDatFile::ReadHeaderStartOf(path, header)
                                                               : ::CProjectDatFile::ReadHeaderOf(path, header);
    if (!read)
        return 0;
    m_header = header;
    settings.m_FileLength = header.lengthLow;
    settings.m_ModelCode = m_profile.ModelOfTransferHeader(header.model);
    settings.m_FormatVersionText = ::CProjectDatFile::FormatVersion(header);
    settings.m_Opt8 = header.opt8;
    settings.m_ModelVariant = header.mode;
    settings.m_Opt18 = header.opt18;
    settings.m_Opt19 = header.opt19;
    settings.m_Opt20 = header.opt20;
    return 1;
}
} // namespace ser410
